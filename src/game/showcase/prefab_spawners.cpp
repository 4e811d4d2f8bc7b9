/*
 * Holds two ways to try out prefabs. One keeps a single instance and replaces it at each arrow
 * key; the other moves a cursor to where the pointer's ray meets the scene and leaves copies
 * there. Both take the prefab from their list by an index that the keys move.
 */
#include "game/showcase/prefab_spawners.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/immediate/gui.h"
#include "engine/ui/overlay/gui_text.h"
#include "game/showcase/cyclic_index.h"

namespace orvenfold {
namespace {

constexpr int cycledPrefabs = 13;
constexpr float cooldown = 0.1f;  // seconds

}  // namespace

REGISTER(PrefabCycler, ClickSpawner)

void PrefabCycler::showCurrent() {
    Destroy(currentInstance);
    const Ref<GameObject> prefab = prefabs[prefabIndex];
    currentInstance = Instantiate(prefab, transform()->position(), transform()->rotation());
    // The instance takes the prefab's name because the GUI shows the instance's name on screen.
    currentInstance->SetName(prefab->name());
    currentInstance->transform()->SetParent(transform());
}

void PrefabCycler::Update() {
    if (Input::GetKeyDown(KeyCode::RightArrow)) {
        prefabIndex = IndexAfterAtEnd(prefabIndex, cycledPrefabs);
        showCurrent();
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow)) {
        prefabIndex = IndexBeforeAtStart(prefabIndex, cycledPrefabs);
        showCurrent();
    }
}

void PrefabCycler::OnGUI() {
    const Vector2 size = Screen::size();
    // Integer division drops the odd pixel: a width of 1281 gives 640, and the label starts at
    // 440.
    const int halfWidth = Screen::width() / 2, halfHeight = Screen::height() / 2;  // in whole pixels
    const Vector2 middle{static_cast<float>(halfWidth), static_cast<float>(halfHeight)};
    GUI::Label({middle.x - 200, middle.y - 50, size.x, size.y}, currentInstance->name());
    GUI::Label({50, 50, size.x, size.y}, "The left and right arrows change what is shown");
}

void ClickSpawner::Update() {
    // Both cooldowns run on game time, so they stand still in a paused frame.
    if (spawnCooldown > 0) spawnCooldown -= Time::deltaTime();
    if (switchCooldown > 0) switchCooldown -= Time::deltaTime();
    FollowPointer();

    // This comes after the pointer is followed, so a recent switch holds back only the next
    // switch, not the cursor or the spawning. A key pressed during the wait is lost, as its press
    // is reported for one frame.
    if (switchCooldown > 0) return;
    if (Input::GetKeyDown(KeyCode::N) || Input::GetKeyDown(KeyCode::UpArrow)) {
        SwitchTo(IndexAfter(prefabIndex, prefabs.size()));
    } else if (Input::GetKeyDown(KeyCode::DownArrow)) {
        SwitchTo(IndexBefore(prefabIndex, prefabs.size()));
    }
}

void ClickSpawner::FollowPointer() {
    // A ray that meets nothing leaves the cursor where it was and spawns nothing, even with the
    // button held.
    if (!Physics::Raycast(Camera::main()->ScreenPointToRay(Input::mousePosition()), hit)) return;
    const Ref<Transform> place = cursor->transform();
    place->SetPosition(hit.point);
    if (Input::GetMouseButton(0) && spawnCooldown <= 0) {
        Instantiate(prefabs[prefabIndex], place->position(), place->rotation());
        // With frames of 0.04 s the wait goes 0.1, 0.06, 0.02, -0.02, so a held button spawns on
        // every third frame.
        spawnCooldown = cooldown;
    }
}

void ClickSpawner::SwitchTo(int index) {
    prefabIndex = index;
    ShowIndex();
    switchCooldown = cooldown;
}

void ClickSpawner::ShowIndex() { indexLabel->text = Format("{}", prefabIndex); }

}  // namespace orvenfold
