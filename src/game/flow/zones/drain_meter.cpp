/*
 * Runs a ring meter through a cycle of filling, draining and reset. The zone switches the meter on
 * and sets its rising flag, and each frame then widens the ring. Past a full circle the meter
 * drains the avatar's own ring until that is nearly gone, then resets and switches itself off. The
 * mode switch writes the same flags and angle directly, so it can skip the filling.
 */
#include "game/flow/zones/drain_meter.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas/canvas_group.h"
#include "game/common/tags.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/scene_behaviours/meshes/sector_mesh_builder.h"

namespace orvenfold {

REGISTER(DrainMeter, MeterFillZone, MeterSwitch)

namespace {

constexpr int fullArc = 360;
constexpr float exhaustedArc = 11;
constexpr float lingerSeconds = 3;

}  // namespace

void DrainMeter::Start() {
    ringA = ringAObject->GetComponent<SectorMeshBuilder>();
    ringB = ringBObject->GetComponent<SectorMeshBuilder>();
}

void DrainMeter::UpdateMeter() {
    if (meterRising) ringA->arcAngle += fillStep;
    // The test is strict: filling from 0 by 1 a frame, the ring stands at 360 without being full
    // and passes at 361.
    if (ringA->arcAngle > fullArc) {
        meterFull = true;
        fullMarker->SetActive(true);
    }
    if (meterFull) Drain();
}

void DrainMeter::Drain() {
    // Repeated every frame while full, so an exit from the zone clears the flag only until the
    // next update, and the delayed hiding then finds the meter rising.
    meterRising = true;
    ringBObject->SetActive(true);
    avatar->ringDrainPerFrame = drainRate;
    if (sound) sound->Stop();
    if (avatar->ringAngle < exhaustedArc) ResetMeter();
}

void DrainMeter::ResetMeter() {
    avatar->DefeatOrSpare();
    avatar->ringAngle = fullArc;
    meterRising = meterFull = false;
    ringA->arcAngle = 0;
    ringB->gameObject()->SetActive(false);
    fullMarker->SetActive(false);
    avatar->ringDrainPerFrame = 0;
    gameObject()->SetActive(false);
}

void MeterFillZone::OnPlayerEnterMeter(const Ref<Collider>& other) {
    if (!other->CompareTag(playerTag)) return;
    if (panelGroup) panelGroup->alpha = 0;
    if (!meterObject) return;
    meter().meterRising = true;
    meterObject->SetActive(true);
    // Whole-number division: 50 steps give 7 degrees an entry, more than 360 give 0, and the check
    // keeps 0 steps from dividing by zero.
    const int step = arcSteps == 0 ? 0 : fullArc / arcSteps;
    meterObject->GetComponent<SectorMeshBuilder>()->arcAngle += static_cast<float>(step);
}

void MeterFillZone::OnPlayerExitMeter(const Ref<Collider>& other) {
    if (!other->CompareTag(playerTag) || !meter().meterRising) return;
    meter().meterRising = false;
    StartCoroutine(HideMeterLater());
}

Routine MeterFillZone::HideMeterLater() {
    co_await WaitForSeconds(lingerSeconds);
    if (!meter().meterRising) meterObject->SetActive(false);
}

void MeterSwitch::ApplyMeterMode() {
    playerAvatar->ringDrainFactor = drainOn ? 1 : 0;
    meterRing->arcAngle = drainOn ? 0 : fullArc;
    meter->meterRising = false;
    // Set by hand because an angle of exactly 360 does not pass the meter's own test.
    meter->meterFull = !drainOn;
    meter->gameObject()->SetActive(!drainOn);
    extraObject->SetActive(!drainOn);
}

}  // namespace orvenfold
