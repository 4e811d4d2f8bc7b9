#pragma once

#include "engine/input/input_feed.h"
#include "engine/platform/screen.h"
#include "engine/ui/screen_search.h"
#include "support/engine_test.h"

namespace orvenfold {

/// Taps controls by their names, and types.
class UiTest : public EngineTest {
protected:
    void TapOn(std::string_view name) { Tap(FindOnScreen(name).value()); }
    void Type(std::string_view text) {
        InputFeed::Type(text);
        RunFrames();
    }
};

/// Runs a test's own code as its `OnGUI`.
class GuiProbe : public MonoBehaviour {
public:
    std::function<void()> draw;

    REFLECT(GuiProbe, MonoBehaviour)

private:
    void OnGUI() { draw(); }
};

inline void AddGui(std::function<void()> draw) {
    GameObject::Create()->AddComponent<GuiProbe>()->draw = std::move(draw);
}

}  // namespace orvenfold
