/*
 * Lets the player page through the worlds and carries the choice into the next scene. `shownWorld`
 * is the state that the paging methods move and `ShowWorld` draws. Confirming saves it, waits and
 * leaves through `LeaveScreen`; `WorldContentActivator` later reads the same key to pick its
 * object. The names, descriptions and content objects must therefore share one order.
 */
#include "game/flow/front_end/world_select_menu.h"

#include "engine/platform/player_prefs.h"
#include "engine/ui/canvas/text.h"
#include "game/common/own_sound.h"
#include "game/common/progress_keys.h"
#include "game/flow/front_end/carousel.h"
#include "game/flow/front_end/leave_screen.h"
#include "game/flow/hud/screen_space_tween_mover.h"

namespace orvenfold {

REGISTER(WorldSelectMenu, WorldContentActivator)

namespace {

/// 0 when none is saved, and when the saved one is not among that many.
int SavedWorld(int worldCount) {
    const int world = PlayerPrefs::GetInt(savedWorldKey);
    // With 4 worlds, 1 to 3 pass, while a saved 4 becomes 0.
    return world > 0 && world < worldCount ? world : 0;
}

}  // namespace

void WorldSelectMenu::WorldMenuStart() {
    if (const int world = SavedWorld(worldNames.size())) {
        shownWorld = savedWorld = world;
    } else {
        firstRun = true;
    }
}

void WorldSelectMenu::ConfirmWorld() {
    // Saved ahead of the pause, so paging during it does not alter the choice.
    PlayerPrefs::SetInt(savedWorldKey, shownWorld);
    PlayerPrefs::SetInt(resumeFlagKey, 1);
    StartCoroutine(DelayedWorldLoad());
}

Routine WorldSelectMenu::DelayedWorldLoad() {
    co_await WaitForSeconds(leavingPause);
    LoadChosenWorld();
}

void WorldSelectMenu::LoadChosenWorld() {
    // Repeats what `ConfirmWorld` wrote, but is needed when this method is called directly.
    PlayerPrefs::SetInt(resumeFlagKey, 1);
    PlayClick();
    StartCoroutine(WorldLoadRoutine());
}

void WorldSelectMenu::PlayClick() { PlayOwnSound(*this); }

Routine WorldSelectMenu::WorldLoadRoutine() { return LeaveScreen(menuMusic, menuRoot, nextScene); }

void WorldSelectMenu::NextWorld() {
    ClearSlideFlags();
    slider->fromRight = true;
    shownWorld = PageAfter(shownWorld, worldNames.size());
    nextPanel->SetActive(true);
    ShowWorld();
}

void WorldSelectMenu::PreviousWorld() {
    ClearSlideFlags();
    slider->fromLeft = true;
    shownWorld = PageBefore(shownWorld, worldNames.size());
    ShowWorld();
}

void WorldSelectMenu::ClearSlideFlags() { slider->ClearDirections(); }

void WorldSelectMenu::ShowWorld() {
    Debug::Log(std::to_string(shownWorld), this);
    counterText->text = NumberLabel(shownWorld);
    nameText->text = worldNames[shownWorld];
    ShowWorldDescription();
    // With world 2 saved, page 2 alone offers to continue. With world 0 saved, `firstRun` is set
    // and page 0 offers a start.
    confirmLabel->text = shownWorld == savedWorld && !firstRun ? continueLabel : startLabel;
}

void WorldSelectMenu::ShowWorldDescription() { descriptionText->text = worldDescriptions[shownWorld]; }

void WorldContentActivator::ActivateSavedWorldContent() {
    if (skipActivation) return;
    // A saved 0 or an index past the list leaves `worldIndex` as the scene set it, and that value
    // must itself be a valid index.
    if (const int world = SavedWorld(contentObjects.size())) worldIndex = world;
    contentObjects[worldIndex]->SetActive(true);
}

}  // namespace orvenfold
