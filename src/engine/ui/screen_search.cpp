/*
 * Looks up what is on the screen by object name or by caption, and collects the texts shown there.
 * It draws on three sources: the graphics of the canvases, the overlay elements and the captions
 * of immediate-mode controls. A search without a match gives an empty optional.
 */
#include "engine/ui/screen_search.h"

#include "engine/core/global.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas/canvases.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/immediate/gui_context.h"
#include "engine/ui/overlay/gui_text.h"

namespace orvenfold {
namespace {

bool IsNamed(const GameObject& object, std::string_view nameOrPath) {
    const std::string path = object.DebugName();
    // A leading slash asks for the full path. Otherwise the last parts must match whole: `Play`
    // fits `/Menu/Play` but not `/Menu/Replay`.
    return nameOrPath.starts_with('/') ? path == nameOrPath : path.ends_with("/" + std::string(nameOrPath));
}

}  // namespace

std::optional<Vector2> FindOnScreen(std::string_view nameOrPath, float along) {
    const std::vector<ShownGraphic> graphics = Global<Canvases>().LayOut();
    // From the front. Not a reversed view, which clang 14 cannot read in this standard library.
    for (auto shown = graphics.rbegin(); shown != graphics.rend(); ++shown) {  // NOLINT(modernize-loop-convert)
        if (!IsNamed(*shown->graphic->gameObject(), nameOrPath)) continue;
        // Only a slider makes use of `along`; other graphics answer with their centre.
        if (const Ref<Slider> slider = shown->graphic->GetComponent<Slider>()) return slider->ScreenPointAt(along);
        return TransformedBounds(shown->graphic->transform()->localToWorldMatrix(), shown->rect).center();
    }
    // Overlay elements lie behind the canvases, so they are tried only when no graphic has
    // matched.
    for (const Ref<GUIElement>& element : FindObjectsOfType<GUIElement>()) {
        if (element->enabled() && IsNamed(*element->gameObject(), nameOrPath)) return element->GetScreenRect().center();
    }
    return {};
}

std::optional<Vector2> FindGuiControl(std::string_view caption) {
    for (const GuiContext::Caption& shown : Global<GuiContext>().captions()) {
        // A caption that belongs to no control is passed over, even if its words are the same.
        if (shown.isControl && shown.text == caption) return shown.center;
    }
    return {};
}

std::vector<std::string> TextsOnScreen() {
    std::vector<std::string> texts;
    for (const Ref<GUIText>& label : FindObjectsOfType<GUIText>()) {
        if (label->enabled() && label->color().a > 0) texts.push_back(label->text);
    }
    for (const ShownGraphic& shown : Global<Canvases>().LayOut()) {
        if (shown.graphic->tint().a > 0) texts.emplace_back(shown.graphic->caption());
    }
    for (const GuiContext::Caption& caption : Global<GuiContext>().captions()) texts.push_back(caption.text);
    // Empty texts from all three sources are dropped here at once, while repeated ones stay.
    std::erase(texts, "");
    return texts;
}

}  // namespace orvenfold
