/*
 * Copies settings from configuring components onto other components, so that one place in a scene
 * can tune several objects. The first three look up or list their targets and write the values at
 * start. The trail tuner works in two steps, first gathering the components below a group and then
 * writing to them; the trail toggle runs both steps and afterwards gives the first look camera its
 * own settings.
 */
#include "game/scene_behaviours/hooks/configurators.h"

#include "engine/render/effects/trail_renderer.h"
#include "game/creatures/movers/walkers.h"
#include "game/creatures/wildlife/wing_flapper.h"
#include "game/player/cameras/followers.h"
#include "game/player/cameras/position_limits.h"
#include "game/player/cameras/smooth_look_at.h"
#include "game/scene_behaviours/motion/translators.h"

namespace orvenfold {

REGISTER(ComponentConfigurator, ComponentConfigurator2, ArrayPropertyApplier, TrailGroupTuner, TrailRendererSetup,
         TrailToggle)

void ComponentConfigurator::Start() {
    lookA = objectA->GetComponent<SmoothLookAtCamera>();
    lookB = objectB->GetComponent<SmoothLookAtCamera>();
    moverA = objectA->GetComponent<FollowMover>();
    // The two look cameras can have different targets; the mover follows the same one as the first
    // camera.
    lookB->target = lookTargetB;
    lookA->target = sharedTarget;
    moverA->maxSpeed = moverMaxSpeed;
    moverA->target = sharedTarget;
    lookB->damping = lookA->damping = lookDamping;
    moverA->speedPerMetre = moverSpeedFactor;
}

void ComponentConfigurator2::Start() {
    flapper = target->GetComponent<WingFlapper>();
    flapper->flapAmount = flapAmount;
    flapper->flapInterval = flapInterval;
    flapper->flapScale = flapScale;
    flapper->toggledActive = showExtra;
    flapper->slerpRate = flapSpeed;
    flapper->pitchBase = pitchBase;
    flapper->baseAngle = baseAngle;
}

void ArrayPropertyApplier::Start() {
    for (const Ref<ControlSwitchZone>& zone : targets) {
        // A value of -1 or less leaves the zone's own setting as it is, while 0 counts as a real
        // value and is written.
        if (valueA > -1) zone->maximumHeight = valueA;
        if (valueB > -1) zone->minimumHeight = valueB;
        if (valueC > -1) zone->verticalSensitivityValue = valueC;
        if (valueD > -1) zone->horizontalSensitivityValue = valueD;
    }
}

void TrailGroupTuner::Gather(const GameObject& group) {
    // With `true` the search includes inactive objects, which matters because the toggle may
    // switch the root off before it gathers.
    chasers2 = group.GetComponentsInChildren<TargetChaser2>(true);
    chasers = group.GetComponentsInChildren<TargetChaser>(true);
    looks = group.GetComponentsInChildren<SmoothLookAtCamera>(true);
    trails = group.GetComponentsInChildren<TrailRenderer>(true);
}

// Works on the lists from the last Gather, so that must come first; components added to the group
// later are not reached.
void TrailGroupTuner::Tune() {
    for (const Ref<TargetChaser2>& chaser : chasers2) chaser->smoothTime = chaseSmoothTime;
    for (const Ref<TargetChaser>& chaser : chasers) chaser->smoothTime = chaseSmoothTime;
    for (const Ref<SmoothLookAtCamera>& look : looks) look->damping = lookDamping;
    applyTrails();
}

// Touches the trails alone, so their time and width can be written again without resetting the
// chasers and cameras.
void TrailGroupTuner::applyTrails() {
    for (const Ref<TrailRenderer>& trail : trails) {
        trail->time = trailTime;
        trail->startWidth = trailStartWidth;
    }
}

void TrailToggle::Start() {
    root->gameObject()->SetActive(active);
    Gather(*root->gameObject());
    Tune();
    // Without a target the first camera keeps its own, and its translator is left alone.
    if (firstLookTarget) {
        looks[0]->target = firstLookTarget;
        // Only z is replaced; the x and y of the velocity stay.
        looks[0]->GetComponent<TranslatorCopy>()->velocity.z = translatorSpeed;
    }
    // Must follow Tune, which gives all the cameras the common damping and would overwrite this
    // one.
    looks[0]->damping = firstLookDamping;
}

}  // namespace orvenfold
