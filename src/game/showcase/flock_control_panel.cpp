/*
 * Draws a column of controls that act directly on a perch group and a flock spawner, both of which
 * must be set. The panel keeps no state: counts are read afresh at each GUI call.
 */
#include "game/showcase/flock_control_panel.h"

#include "engine/ui/immediate/gui.h"
#include "game/creatures/flocks/flyer_flock.h"
#include "game/creatures/flocks/perches.h"

namespace orvenfold {
namespace {

constexpr float fillDelay = 0.01f;  // seconds
constexpr float mostMembers = 250;

// One control a row, in pixels from the top left.
Rect Row(float top) { return {20, top, 125, 18}; }

}  // namespace

REGISTER(FlockControlPanel)

void FlockControlPanel::OnGUI() {
    GUI::Label(Row(20), Format("Perches: {}", perchGroup->transform()->childCount()));
    if (GUI::Button(Row(40), "Perched birds leave")) perchGroup->releaseAll();
    if (GUI::Button(Row(60), "Call to perches")) perchGroup->searchAll();
    // This runs as a coroutine over several frames, and each press starts another run.
    if (GUI::Button(Row(80), "Fill perches now")) StartCoroutine(perchGroup->FillPerches(fillDelay));
    if (GUI::Button(Row(100), "Clear the flock")) flockSpawner->destroyAllMembers();
    GUI::Label(Row(120), Format("Birds: {}", flockSpawner->memberCount));
    // The slider starts from the flock's own count and its result goes straight back, so a count
    // changed elsewhere moves the slider too.
    const float wanted = GUI::HorizontalSlider(Row(140), static_cast<float>(flockSpawner->memberCount), 0, mostMembers);
    flockSpawner->memberCount = ToInt(wanted);
}

}  // namespace orvenfold
