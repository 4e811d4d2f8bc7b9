/*
 * Keeps two texts on the screen, a growing block of lines and a single notice, and empties each
 * once nothing new has come for a while. The static calls reach the component through one global
 * reference, which waking sets. New text stamps the time and starts a clearing coroutine only if
 * none is waiting. That coroutine keeps comparing the clock with the stamp, so later text
 * postpones the clearing instead of starting a second wait.
 */
#include "game/player/photo/screen_notice_text.h"

#include "engine/platform/screen.h"
#include "engine/ui/overlay/gui_text.h"

namespace orvenfold {
namespace {

constexpr std::string_view noticeObjectName = "Screen Notices";
constexpr std::string_view noticeLineObjectName = "Notice Lines";
constexpr std::string_view noticeLineEnd = "\n";
constexpr float lineSeconds = 3, noticeSeconds = 2;
constexpr float marginPixels = 10;

struct Notices {
    Ref<ScreenNoticeText> instance;
};

Ref<ScreenNoticeText>& Instance() { return Global<Notices>().instance; }

}  // namespace

void ScreenNoticeText::Awake() {
    // Both fields must be set before the call below: without an instance it would create another
    // one, and the line text is hung under `holder`.
    Instance() = this;
    holder = gameObject();
    EnsureNoticeInstance();
}

void ScreenNoticeText::EnsureNoticeInstance() {
    if (!Instance()) CreateInstance();
    Instance()->ready = true;
    if (!Instance()->lineText) Instance()->CreateLineText();
}

void ScreenNoticeText::CreateInstance() {
    // Waking, the new component makes itself the instance with its object as the holder.
    GameObject::Create(noticeObjectName)->AddComponent<ScreenNoticeText>();
}

void ScreenNoticeText::CreateLineText() {
    const Ref<GameObject> line = GameObject::Create(noticeLineObjectName);
    line->transform()->SetParent(holder->transform());
    // The position is a share of the screen: at a width of 1000 pixels x is 1 - 10 / 1000 = 0.99,
    // which leaves the margin at the right edge.
    line->transform()->SetPosition({1 - marginPixels / Screen::size().x, 0, 1});
    lineText = line->AddComponent<GUIText>();
    lineText->alignment = TextAlignment::Right;
    lineText->anchor = TextAnchor::LowerRight;
}

void ScreenNoticeText::AddNoticeLine(const std::string& text) {
    if (!Instance() || !Instance()->ready) {
        CreateInstance();
        EnsureNoticeInstance();
    }
    Instance()->AppendNoticeLine(text);
}

void ScreenNoticeText::ShowNoticeText(const std::string& text) { Instance()->SetNoticeText(text); }

void ScreenNoticeText::AppendNoticeLine(const std::string& text) {
    lastLineTime = Time::time();
    lineText->text.append(text).append(noticeLineEnd);
    // The exchange gives back the old flag, so only the first line of a burst starts the wait.
    // Lines added at 0 s and 2 s vanish together at about 5 s.
    if (!std::exchange(lineClearing, true)) StartCoroutine(ClearLinesLater());
}

void ScreenNoticeText::SetNoticeText(const std::string& text) {
    lastNoticeTime = Time::time();
    noticeText->text = text;
    if (!std::exchange(noticeClearing, true)) StartCoroutine(ClearNoticeLater());
}

Routine ScreenNoticeText::ClearLinesLater() {
    while (Time::time() - lastLineTime < lineSeconds) co_await NextFrame();
    // Lowered in the same step as the text is emptied, with no wait between, so the next line
    // starts a wait of its own.
    lineClearing = false;
    lineText->text.clear();
}

Routine ScreenNoticeText::ClearNoticeLater() {
    while (Time::time() - lastNoticeTime < noticeSeconds) co_await NextFrame();
    noticeClearing = false;
    noticeText->text.clear();
}

REGISTER(ScreenNoticeText)

}  // namespace orvenfold
