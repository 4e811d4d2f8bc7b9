/*
 * Pins down the member names, in order, that a set of small behaviours and records report, and
 * checks that run-time state written in a scene is loaded and carried to a clone. The first test
 * compares class information with literal lists and needs no scene. The second loads one inactive
 * object and puts it and its clone through the same expectations, so a member that loads but does
 * not clone fails on the second pass.
 */
#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/ui/overlay/gui_text.h"
#include "game/player/cameras/followers.h"
#include "game/scene_behaviours/appearance/material_setters.h"
#include "game/scene_behaviours/interaction/body_draggers.h"
#include "game/scene_behaviours/interaction/screen_gui.h"
#include "game/scene_behaviours/meshes/radial_animators.h"
#include "game/scene_behaviours/motion/position_followers.h"
#include "game/scene_behaviours/motion/rotators.h"
#include "game/scene_behaviours/motion/steering_inputs.h"
#include "game/scene_behaviours/motion/translators.h"
#include "game/scene_behaviours/timing/timed_actions.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

// The movers, the mesh animators and the screen helpers list their settings and then the state they keep between
// frames, so a dump shows where a meter or a fade stands and a clone goes on from there.
TEST(SmallBehavioursFieldsTest, MoversAnimatorsAndScreenHelpersFollowTheirDocumentedOrder) {
    // Plain records are looked up through `RecordInfo` and components through `StaticClass`. A
    // member that is renamed, added or moved needs the same change in its row here.
    ExpectMemberLists({
        {RecordInfo<RateInSpace>(), {"rate", "space"}},
        {ConstantMover::StaticClass(), {"moveRate", "turnRate", "ignoreTimeScale", "lastRealTime"}},
        {FixedOffsetFollower::StaticClass(), {"target", "offset"}},
        {TouchSteerFollowRig::StaticClass(), {"target", "steering", "offset", "lastHit"}},
        {TargetPointOrbiter::StaticClass(), {"target", "degreesPerSecond", "pivot"}},
        {SinePulseWriter::StaticClass(), {"fan", "pulseSegments", "baseRadius", "baseSegments"}},
        {AngleSweepWriter::StaticClass(), {"ring", "sweepStart", "mirror", "angle"}},
        {GuiTextFrameRateMeter::StaticClass(), {"framesCounted", "periodEnd", "framesPerSecond", "label"}},
        {GuiScreenFade::StaticClass(),
         {"guiDepth", "fadeStyle", "fadeTexture", "currentColour", "targetColour", "colourStep"}},
        {RecordInfo<ShaderPair>(), {"fromShader", "toShader"}},
        {RecordInfo<ShaderPairList>(), {"pairs"}},
        {MouseBodyDragger::StaticClass(), {"dragJoint"}},
        {PeriodicGarbageCollector::StaticClass(), {"interval"}},
    });
}

using SmallBehavioursSceneTest = EngineTest;

TEST_F(SmallBehavioursSceneTest, RunTimeStateIsSetByASceneAndKeptByAClone) {
    // The object is inactive and the test runs no frames, so the meter and the mover have no
    // chance to overwrite the values given here.
    AddObjects(R"(
        - name: Helpers
          active: false
          components:
            - ConstantMover: {lastRealTime: 4.5}
            - GUIText
            - GuiTextFrameRateMeter: {framesCounted: 7, periodEnd: 2.5, label: /Helpers:GUIText}
            - GuiScreenFade: {fadeStyle: {wordWrap: true}, fadeTexture: textures/clouds})");
    const Ref<GameObject> original = At("Helpers");
    // The clone is made while this list is built, before the first expectation runs.
    for (const Ref<GameObject>& object : {original, Instantiate(original)}) {
        EXPECT_EQ(object->GetComponent<ConstantMover>()->lastRealTime, 4.5f);

        const Ref<GuiTextFrameRateMeter> meter = object->GetComponent<GuiTextFrameRateMeter>();
        EXPECT_EQ(meter->framesCounted, 7);
        EXPECT_EQ(meter->periodEnd, 2.5f);
        // The label is compared with the text on the object at hand, so the clone passes only if
        // its reference was turned to its own `GUIText` and not left on the original's.
        EXPECT_EQ(meter->label, object->GetComponent<GUIText>());

        const Ref<GuiScreenFade> fade = object->GetComponent<GuiScreenFade>();
        EXPECT_TRUE(fade->fadeStyle.wordWrap);
        EXPECT_EQ(fade->fadeTexture, Resources::Load<Texture2D>("textures/clouds"));
    }
}

}  // namespace
}  // namespace orvenfold
