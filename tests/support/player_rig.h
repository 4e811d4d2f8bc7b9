#pragma once

#include <string>
#include <string_view>

#include "engine/core/text.h"

namespace orvenfold {

/// The player as the worlds place it, with its camera rig, its HUD and a menu to report to: objects for
/// `EngineTest::AddObjects`, the player standing at `position`.
inline std::string PlayerWithItsRig(std::string_view position = "[0, 20, 0]") {
    return Format(R"(
- {{name: Player, prefab: prefabs/player/player, position: {}}}
- {{name: Camera Rig, prefab: prefabs/player/camera_rig}}
- {{name: HUD, prefab: prefabs/player/hud}}
- name: Menu
  components:
    - MainMenuOptions: {{enabled: false, avatar: /Player, messageText: ., messagePanel: .}}
    - Text
    - CanvasGroup
  children: [{{name: Screen}}]
)",
                  position);
}

}  // namespace orvenfold
