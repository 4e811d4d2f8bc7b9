/*
 * Runs two sequences that span many frames. PanelFadeMover pulls an object toward a target every
 * frame; an arrival defeats the avatar and starts a coroutine that fades in a panel and changes
 * the pull for a while. NamedTagTrigger swaps a pair of objects on each matching visit and holds
 * its wanderer for a time, until the pairs run out. The coroutines overlap with later frames and
 * visits, so the flags, counters and saved values on the components keep them in step.
 */
#include "game/flow/zones/arrival_sequences.h"

#include "engine/physics/collider.h"
#include "engine/ui/canvas/canvas_group.h"
#include "game/common/canvas_fade.h"
#include "game/common/set_all_active.h"
#include "game/creatures/movers/random_wander_in_bounds.h"
#include "game/player/avatar/player_avatar_controller.h"

namespace orvenfold {

REGISTER(PanelFadeMover, NamedTagTrigger)

void PanelFadeMover::PrepareMover() {
    moverSpeed = moverBaseSpeed;
    arrivalObjectCount = static_cast<float>(arrivalObjects.size());
}

void PanelFadeMover::UpdateMover() {
    moverSpeed = moverBaseSpeed;
    currentDistance = Vector3::Distance(mover->position(), moveTarget->position());
    if (currentDistance < arrivalDistance && !arrived) Arrive();
    Pull();
    if (currentDistance < colliderOffRadius) moverCollider->SetEnabled(false);
}

void PanelFadeMover::Arrive() {
    arrived = true;
    if (!playerAvatar) return;
    playerAvatar->defeated = true;
    if (arrivalObjectCount > 0) SetAllActive(arrivalObjects, true);
    BeginArrival();
}

void PanelFadeMover::Pull() {
    if (scaleSpeedByDistance) {
        // With a strength of 50, a distance of 10 gives a speed of 5, while a distance of 0.1
        // gives 500, which a maxSpeed of 100 cuts to 100.
        const float strength = moverSpeedFactor * moverBaseSpeed;
        // Without this, no strength at the centre gives 0 / 0: a NaN speed, and a NaN place
        moverSpeed = strength == 0 ? 0 : Mathf::Clamp(strength / currentDistance, 0, maxSpeed);
    }
    if (currentDistance >= moveRadius) return;
    const Vector3 direction = (moveTarget->position() - mover->position()).normalized();
    mover->SetPosition(mover->position() + direction * Time::deltaTime() * moverSpeed);
}

Routine PanelFadeMover::ArrivalRoutine() {
    co_await WaitForSeconds(fadeDelay);
    StartCoroutine(FadeGroupIn(arrivalGroup, fadeDuration));
    pausedBehaviour->SetEnabled(false);
    // Pull reads this factor only while scaleSpeedByDistance is on; without that the pause leaves
    // the speed alone.
    savedSpeedFactor = std::exchange(moverSpeedFactor, pauseSpeedFactor);
    co_await WaitForSeconds(pauseSeconds);
    moverSpeedFactor = savedSpeedFactor;
    pausedBehaviour->SetEnabled(true);
    // A mover that is still within arrivalDistance arrives again on the next update.
    arrived = false;
    arrivalGroup->alpha = 0;
}

Routine PanelFadeMover::FadeGroupIn(Ref<CanvasGroup> group, float duration) {
    return ShowAndFadeCanvasGroup(group, 0, 1, duration);
}

void NamedTagTrigger::OnSwapTriggerEnter(const Ref<Collider>& other) {
    const bool isSwapper = other->CompareTag(swapTag) || other->name() == swapObjectName;
    if (isSwapper && PairsRemain()) StartCoroutine(SwapRoutine());
}

Routine NamedTagTrigger::SwapRoutine() {
    Debug::Log(swapTag, this);
    // With 3 pairs, counters of 1, 2 and 3 pick the indices 2, 1 and 0. PairsRemain looks at
    // hideList alone, so showList must be at least as long.
    hideList[hideList.size() - swapCounter]->SetActive(false);
    showList[showList.size() - swapCounter]->SetActive(true);
    // Raised before the wait, so that a visit during the hold gets the next pair.
    ++swapCounter;
    co_await HoldWanderer();
    if (!PairsRemain()) Complete();
}

Routine NamedTagTrigger::HoldWanderer() {
    std::shared_ptr<float> limit = heldLimit_.lock();
    // The first hold reads the limit from the wanderer. One that starts during it must share that
    // copy, because the wanderer's own value is 0 by then.
    if (!limit) heldLimit_ = limit = std::make_shared<float>(heldWanderer->proximityMax);
    heldWanderer->proximityMax = 0;
    co_await WaitForSeconds(swapWait);
    // Each running hold owns one reference. Of two holds, from 0 to 1 and from 0.5 to 1.5 seconds,
    // only the second finds a count of 1 and gives the limit back.
    const bool lastHold = limit.use_count() == 1;
    if (lastHold && !sequenceDone) heldWanderer->proximityMax = *limit;
}

void NamedTagTrigger::Complete() {
    sequenceDone = true;
    // The hold that ended just before this may have given the limit back.
    heldWanderer->proximityMax = 0;
    swapCounter = hideList.size();  // so every later visit repeats the last swap
    if (finalShowObject) finalShowObject->SetActive(true);
    SetAllActive(finalHideList, false);
}

}  // namespace orvenfold
