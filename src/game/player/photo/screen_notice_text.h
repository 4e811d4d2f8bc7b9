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

    bool lineClearing = false;
    float lastLineTime = 0;  // seconds of game time
    bool noticeClearing = false;
    float lastNoticeTime = 0;
    bool ready = false;
    Ref<GameObject> holder;

    /// Makes an instance and its line text where they are missing.
    static void EnsureNoticeInstance();
    /// Makes a fresh instance when there is none or it is not ready.
    static void AddNoticeLine(const std::string& text);
    static void ShowNoticeText(const std::string& text);

    void AppendNoticeLine(const std::string& text);
    void SetNoticeText(const std::string& text);

    REFLECT(ScreenNoticeText, MonoBehaviour, lineText, noticeText, lineClearing, lastLineTime, noticeClearing,
            lastNoticeTime, ready, holder, AppendNoticeLine, SetNoticeText)

private:
    void Awake();

    static void CreateInstance();
    void CreateLineText();
    Routine ClearLinesLater();
    Routine ClearNoticeLater();
};

}  // namespace orvenfold
