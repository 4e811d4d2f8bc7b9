/*
 * Pins the reflected member lists of the storm, its support types and the demonstrations, and
 * shows that run-time state survives loading, cloning and dumping. The first test needs no scene:
 * it compares names and their order alone. The second loads one object that carries five of these
 * behaviours with chosen values, clones it, and counts the fields in the text of a single dump.
 * The two complete each other, since a field can stand in the right place in its list and still
 * lose its value on the way.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"
#include "engine/scene/scene_loader.h"
#include "game/lightning/camera_depth_texture_enabler.h"
#include "game/lightning/demos/demo_behaviours.h"
#include "game/lightning/demos/lightning_configurator_screen.h"
#include "game/lightning/demos/offscreen_target_indicator.h"
#include "game/lightning/demos/spell_demo_controller.h"
#include "game/lightning/demos/storm_demo_camera.h"
#include "game/lightning/demos/whip_demo_2d.h"
#include "game/lightning/lightning_storm.h"
#include "game/lightning/list_wrappers.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

// The storm, the kit's support types and the demonstrations list their fields, and so dumps give them, in their
// documented order.
TEST(StormAndDemoFieldsTest, FollowTheirDocumentedOrder) {
    // Each entry pairs a type with its whole list, run-time state included, so a field that is
    // added, renamed or moved in a class needs the same change here. The scheduler and the object
    // list are described through RecordInfo, the behaviours through their StaticClass.
    ExpectMemberLists({
        {LightningStorm::StaticClass(), {"BoltEmitter",          "StormCamera",
                                         "LightDurationRange",   "StrikeIntervalRange",
                                         "IntenseProbability",   "NormalThunderSounds",
                                         "IntenseThunderSounds", "AlwaysInView",
                                         "CloudOnlyChance",      "ModifySkyboxExposure",
                                         "GlowIntensity",        "GlowWidthMultiplier",
                                         "Forkedness",           "ChaosFactor",
                                         "Generations",          "InitialSkyboxExposure",
                                         "baseSkyboxExposure",   "nextStrikeTime",
                                         "strikeDuration",       "strikeInProgress",
                                         "thunderSource",        "scheduler",
                                         "skyboxMaterial",       "lastThunderClip"}},
        {RecordInfo<LightningStormScheduler>(), {"storm"}},
        {RecordInfo<KitGameObjectList>(), {"Items"}},
        {CameraDepthTextureEnabler::StaticClass(), {"DepthMode", "TargetCamera"}},
        {WhipDemo2D::StaticClass(),
         {"SwingClip", "CrackClip", "audioSource", "chainRoot", "particlesObject", "handle", "spring", "lastMousePoint",
          "dragging", "ready"}},
        {LightningConfiguratorScreen::StaticClass(),
         {"emitter",
          "disabledOnStart",
          "generationsSlider",
          "generationsLabel",
          "boltCountSlider",
          "boltCountLabel",
          "durationSlider",
          "durationLabel",
          "chaosSlider",
          "chaosLabel",
          "trunkWidthSlider",
          "trunkWidthLabel",
          "forkednessSlider",
          "forkednessLabel",
          "glowIntensitySlider",
          "glowIntensityLabel",
          "glowWidthSlider",
          "glowWidthLabel",
          "fadePercentSlider",
          "fadePercentLabel",
          "growthSlider",
          "growthLabel",
          "depthSlider",
          "depthLabel",
          "statusText",
          "startMarker",
          "endMarker",
          "seedInput",
          "hint",
          "orthographicToggle",
          "lastSeed",
          "startPoint",
          "endPoint"}},
        {OffscreenTargetIndicator::StaticClass(),
         {"sortingOrder",   "showOnStart",       "renderMode",         "hideOnScreen",
          "onScreenSprite", "onScreenColor",     "onScreenSize",       "onScreenRotation",
          "hideOffScreen",  "offScreenSprite",   "offScreenColor",     "offScreenSize",
          "edgeMarginX",    "edgeMarginY",       "offScreenRotation",  "rotateTowardsTarget",
          "rotationOffset", "fadeInTime",        "fadeOutTime",        "minScale",
          "maxScale",       "scaleNearDistance", "scaleDistanceRange", "pulseMode",
          "pulseAmount",    "pulseSmoothTime",   "forcePulse",         "target",
          "active",         "imageEnabled",      "fadeState",          "alpha",
          "fadeStartTime",  "onScreen",          "viewportPosition",   "image",
          "rectTransform",  "distanceScale",     "pulseGrowing",       "pulseScale",
          "pulseVelocity"}},
        {IndicatorDemoSpawner::StaticClass(),
         {"onScreenSprite", "offScreenSprite", "rotationOffset", "renderMode", "sortingOrder", "indicators"}},
        {SpellDemoController::StaticClass(),
         {"spellLabel", "moveSpeed", "turnSpeed", "spells", "spellIndex", "aiming", "castPoint"}},
        {StormDemoCamera::StaticClass(),
         {"storm", "particles", "moveSpeed", "mouseLookEnabled", "smoothedFrameTime", "labelTimer", "labelText",
          "lookAxes", "yawSensitivity", "pitchSensitivity", "yawMin", "yawMax", "pitchMin", "pitchMax", "yawAngle",
          "pitchAngle", "originalRotation"}},
        {MouseLookRotator2::StaticClass(),
         {"lookAxes", "yawSensitivity", "pitchSensitivity", "pitchMin", "pitchMax", "pitchAngle"}},
        {RigidbodySpinStarter::StaticClass(), {"target"}},
    });
}

using StormAndDemoFields = EngineTest;

// These fields were held out of the member lists: a scene could not give them and a clone came without them. Each
// line, as a scene gives it, must be in the dump twice: once for the held object and once for its clone.
TEST_F(StormAndDemoFields, RunTimeStateLoadsFromASceneAndIsCloned) {
    // Held is inactive and the test runs no frame, so the behaviours get no update that could
    // replace the given values. The fractions are sums of powers of two, such as 0.375 = 0.25 +
    // 0.125, which a float holds exactly and a dump can print as they were written. The rotation
    // is not of unit length: normalising it would turn each 0.5 into about 0.707 and the text
    // would no longer match. Chain comes after Held, so its paths must resolve to an object
    // further down the scene.
    AddObjects(R"(
      - name: Held
        active: false
        components:
          - AudioSource
          - WhipDemo2D: {audioSource: /Held, chainRoot: /Chain, particlesObject: /Chain, handle: /Chain,
                         spring: /Chain, lastMousePoint: [3, 4]}
          - StormDemoCamera: {smoothedFrameTime: 0.25, labelTimer: 0.75, originalRotation: [0, 0.5, 0, 0.5]}
          - LightningStorm: {InitialSkyboxExposure: 0.625, baseSkyboxExposure: 0.375, strikeDuration: 0.125,
                             thunderSource: /Held}
          - OffscreenTargetIndicator: {target: /Chain, fadeStartTime: 6.5, viewportPosition: [1, 2, 3],
                                       pulseGrowing: false, pulseVelocity: 1.5}
          - SpellDemoController: {castPoint: /Chain}
      - name: Chain
    )");
    // The clone has to be made before the dump, which then holds both objects. Chain lies outside
    // Held, so original and clone name it by the same path.
    Instantiate(At("Held"));
    const std::string dump = DumpScene();
    // These texts must match the scene above in spelling and spacing, since the dump is searched
    // as plain text. A new field needs an entry in both places, with a value that no other field
    // of the same name has in the dump.
    for (const std::string_view line :
         {"audioSource: /Held", "chainRoot: /Chain", "particlesObject: /Chain", "handle: /Chain", "spring: /Chain",
          "lastMousePoint: [3, 4]", "smoothedFrameTime: 0.25", "labelTimer: 0.75", "originalRotation: [0, 0.5, 0, 0.5]",
          "InitialSkyboxExposure: 0.625", "baseSkyboxExposure: 0.375", "strikeDuration: 0.125", "target: /Chain",
          "fadeStartTime: 6.5", "viewportPosition: [1, 2, 3]", "pulseGrowing: false", "pulseVelocity: 1.5",
          "castPoint: /Chain"}) {
        int seen = 0;
        // Counts by moving one character past each match. With matches at 100 and 900, the
        // searches start at 0, 101 and 901, and the last finds nothing and ends the loop. A match
        // is a substring, so a longer path that begins with the given one counts too.
        for (size_t at = dump.find(line); at != std::string::npos; at = dump.find(line, at + 1)) ++seen;
        // A count of 1 means that one of the two objects lacks the value, and 0 that neither shows
        // it. More than 2 means that the text also occurs elsewhere and can't tell the two apart.
        // The loop goes on after a failure, so one run names every field that is lost.
        EXPECT_EQ(seen, 2) << line;
    }
}

}  // namespace
}  // namespace orvenfold
