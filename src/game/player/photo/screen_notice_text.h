#pragma once

#include <string>

#include "engine/engine.h"

namespace orvenfold {

class GUIText;

/// A log of lines in the screen's corner and a one-line notice, each of which empties itself after a few seconds.
/// The static operations use the instance that woke last.
class ScreenNoticeText : public MonoBehaviour {
public:
    Ref<GUIText> lineText;    // made when unset
    Ref<GUIText> noticeText;  // needed for notices

    bool lineClearing = false, noticeClearing = false;
    float lastLineTime = 0, lastNoticeTime = 0;
    bool ready = false;
    Ref<GameObject> holder;

    /// Makes an instance and its line text where they are missing.
    static void EnsureNoticeInstance();
    /// Makes an instance if need be.
    static void AddNoticeLine(const std::string& text);
    static void ShowNoticeText(const std::string& text);

    void AppendNoticeLine(const std::string& text);
    void SetNoticeText(const std::string& text);

    REFLECT(ScreenNoticeText, MonoBehaviour, lineText, noticeText, lineClearing, noticeClearing, lastLineTime,
            lastNoticeTime, ready, holder, AppendNoticeLine, SetNoticeText)

private:
    void Awake();

    void CreateLineText();
    Routine ClearLinesLater();
    Routine ClearNoticeLater();
};

}  // namespace orvenfold
