/*
 * Drives switches, pointer controls and material hooks through small YAML scenes, in three groups
 * that share one engine fixture. The switch tests move objects through triggers or send messages
 * by name, then read which objects are active. The pointing tests feed touches at screen points
 * and read bodies, joints and camera angles. The appearance tests let a known time pass and read
 * offsets, floats and shaders from materials, telling a renderer's own copy from a shared asset.
 * Tests with several cases restart the engine between them when leftovers would matter.
 */
#include "engine/physics/joints.h"
#include "engine/render/effects/flare.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/quality_settings.h"
#include "engine/render/renderer.h"
#include "engine/ui/overlay/gui_text.h"
#include "game/flow/hud/draggable_hud_control.h"
#include "game/player/controls/control_companions.h"
#include "game/player/controls/keyboard_axis_state.h"
#include "game/player/controls/touch_tap_move_zoom_control.h"
#include "game/player/movement/thumbstick_mover.h"
#include "game/scene_behaviours/appearance/material_setters.h"
#include "game/scene_behaviours/appearance/texture_scrollers.h"
#include "game/scene_behaviours/interaction/switches.h"
#include "game/scene_behaviours/interaction/viewers.h"
#include "game/scene_behaviours/motion/rotators.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using Switches = EngineTest;
using Pointing = EngineTest;
using Appearance = EngineTest;

// The screen point that looks straight along the camera's axis: with the camera at the origin, it
// hits a box at (0, 0, 5). Offsets from it are in pixels.
constexpr Vector2 middle{480, 270};

TEST_F(Switches, ARelayActsOnTheTriggerThatUsesUpItsCount) {
    AddObjects(R"(
        - {name: Gate, components: [BoxCollider: {isTrigger: true}, TriggerActionRelay: {target: /Lamp, triggersLeft: 3}]}
        - {name: Lamp, active: false}
        - {name: Ball, position: [9, 0, 0], components: [CharacterController]})");
    // Of three triggers, the first two are used up silently, the third lights the lamp, and a
    // fourth finds nothing left.
    for (const bool lights : {false, false, true, false}) {
        // One pass is a full visit, in at 0 and out at 9, with frames in between for the trigger
        // to notice. Without the way out there would be no second entry to count.
        for (const float x : {0.0f, 9.0f}) {
            At<Transform>("Ball")->SetPosition({x, 0, 0});
            RunFrames(3);
        }
        EXPECT_EQ(At("Lamp")->activeSelf(), lights);
        // The lamp is put out by hand, so that the fourth pass can show whether the relay acts
        // once more.
        At("Lamp")->SetActive(false);
    }
}

TEST_F(Switches, TheRelayTwinsDifferOnceTheirTargetIsGone) {
    WriteContent("prefabs/rubble.yaml", "{}");
    // Wall holds a relay without a target of its own that swaps Wall itself for the prefab. This
    // is how the target of the other two disappears.
    AddObjects(R"(
        - {name: First, components: [TriggerActionRelay: {target: /Wall, action: HideTarget}]}
        - {name: Second, components: [TriggerActionRelay2: {target: /Wall, action: HideTarget}]}
        - {name: Wall, position: [1, 2, 3], components: [TriggerActionRelay2: {action: SwapForReplacement, replacement: prefabs/rubble}]})");
    At("Wall")->SendMessage("fire");
    // The frame lets the swap finish, so Wall is gone before the twins are told to act on it.
    RunFrames();
    EXPECT_THAT(At<Transform>("rubble(Clone)")->position(), IsNear(1, 2, 3));
    At("First")->SendMessage("fire");
    At("Second")->SendMessage("fire");
    // With its target gone, TriggerActionRelay falls back on its own object and hides it, while
    // TriggerActionRelay2 leaves itself alone. The classes cannot stand in for each other.
    EXPECT_FALSE(At("First")->activeSelf());
    EXPECT_TRUE(At("Second")->activeSelf());
}

TEST_F(Switches, ARelayActsOnTheObjectOrBehaviourItIsGiven) {
    struct Case {
        const char* relay;
        bool lampShown, rotatorEnabled;
        const char* error;
    };
    // The default action activates the object, even when the target names a behaviour on it.
    // EnableTarget enables the behaviour and leaves the object inactive; given a plain object it
    // does nothing. A Transform is neither an object nor a behaviour: TriggerActionRelay2 ignores
    // it and TriggerActionRelay reports a null reference. With repeatable set, the first message
    // already acts although three triggers are left.
    const Case cases[] = {
        {"TriggerActionRelay2: {target: /Lamp:FrameRotator}", true, false, ""},
        {"TriggerActionRelay: {target: /Lamp:FrameRotator, action: EnableTarget}", false, true, ""},
        {"TriggerActionRelay: {target: /Lamp, action: EnableTarget}", false, false, ""},
        {"TriggerActionRelay2: {target: /Lamp:Transform}", false, false, ""},
        {"TriggerActionRelay: {target: /Lamp:Transform}", false, false, "null reference"},
        {"TriggerActionRelay2: {target: /Lamp, triggersLeft: 3, repeatable: true}", true, false, ""},
    };
    for (const auto& [relay, lampShown, rotatorEnabled, error] : cases) {
        Restart();
        AddObjects(Format(R"(
            - {{name: Relay, components: [{}]}}
            - {{name: Lamp, active: false, components: [FrameRotator: {{enabled: false}}]}})",
                          relay));
        At("Relay")->SendMessage("fire");
        EXPECT_EQ(At("Lamp")->activeSelf(), lampShown) << relay;
        EXPECT_EQ(At<FrameRotator>("Lamp")->enabled(), rotatorEnabled) << relay;
        if (*error) ExpectError(error);
    }
}

TEST_F(Switches, DesktopContentGoesAndAMenuCycles) {
    // The null entry must not keep the switch from going on to the children, so Hint still has to
    // go.
    AddObjects(R"(
        - {name: Keys, components: [PlatformContentSwitch: {contentObjects: [null], includeChildren: true}], children: [{name: Hint}]}
        - {name: Menu, components: [GUIText, ObjectCycleMenu: {label: ., objects: [./A, ./B]}], children: [{name: A}, {name: B}]})");
    RunFrames();
    EXPECT_FALSE(At("Keys/Hint")->activeSelf());
    // The menu starts on A, so the first step shows B and the second wraps round to A. The label
    // takes the name of the object shown.
    for (const std::string shown : {"B", "A"}) {
        At<ObjectCycleMenu>("Menu")->showNext();
        EXPECT_EQ(At<GUIText>("Menu")->text, shown);
        EXPECT_EQ(At("Menu/A")->activeSelf(), shown == "A");
    }
}

// The one-line switches that scenes wire to buttons, messages and animation events, each sent by name.
TEST_F(Switches, OneLineSwitchesActWhenTheirMessageComes) {
    AddObjects(R"(
        - name: Shower
          components: [ShowHideButtons: {shownObject: ./Lamp}]
          children: [{name: Lamp, active: false}]
        - {name: Hider, components: [ShowHideSelf3]}
        - name: Holder
          components: [AttachToHolderOnTag: {object: ./Rider}]
          children: [{name: Rider}]
        - {name: Stick, components: [TouchThumbstick]}
        - {name: Mover, components: [TouchCharacterControl: {moveStick: /Stick2}]}
        - {name: Stick2, components: [TouchThumbstick]}
        - {name: Tapper, components: [TouchTapMoveZoomControl]}
        - {name: Gait, components: [Animation, CharacterAnimationByVelocity: {animationTarget: .}]}
        - {name: Keys, components: [KeyboardAxisState]}
        - {name: Hud, components: [RectTransform, DraggableHudControl: {editing: false}]})");
    // No frame runs: the messages need none, and most of these want a whole rig to start.
    const Ref<Transform> rider = At<Transform>("Holder/Rider");
    // The two fields set here start away from their cleared values, so that the clearing messages
    // have something to do.
    At<CharacterAnimationByVelocity>("Gait")->oneShotBState = CharacterAnimationByVelocity::playing;
    At<KeyboardAxisState>("Keys")->auxKeyTime = 3;
    // Rows run in order on one scene, so a later row sees what an earlier one did. The rider is
    // held by reference because its path under Holder stops working once it is detached.
    const struct {
        const char* object;
        const char* message;
        std::function<bool()> done;
    } rows[] = {
        {"Shower", "ShowTarget", [&] { return At("Shower/Lamp")->activeSelf(); }},
        {"Hider", "HideSelf", [&] { return !At("Hider")->activeSelf(); }},
        {"Holder", "Detach", [&] { return !rider->parent(); }},
        {"Stick", "Hide", [&] { return !At("Stick")->activeSelf(); }},
        {"Mover", "SwitchOff",
         [&] { return !At("Stick2")->activeSelf() && !At<TouchCharacterControl>("Mover")->enabled(); }},
        {"Tapper", "SwitchOff", [&] { return !At<TouchTapMoveZoomControl>("Tapper")->enabled(); }},
        {"Gait", "ClearOneShotB", [&] { return At<CharacterAnimationByVelocity>("Gait")->oneShotBState == 0; }},
        {"Gait", "SwitchOff", [&] { return !At<CharacterAnimationByVelocity>("Gait")->enabled(); }},
        {"Keys", "ClearAuxKeyTime", [&] { return At<KeyboardAxisState>("Keys")->auxKeyTime == 0; }},
        {"Hud", "StartEditing", [&] { return At<DraggableHudControl>("Hud")->editing; }},
    };
    for (const auto& [object, message, done] : rows) {
        SCOPED_TRACE(message);
        // Must be false first: otherwise a message that does nothing would pass.
        EXPECT_FALSE(done());
        At(object)->SendMessage(message);
        EXPECT_TRUE(done());
    }
}

TEST_F(Switches, ADistanceSwitchWorksAtGreatDistancesToo) {
    AddObjects(
        "[{name: Peak, components: [DistanceVisibilityTogglerCopy: {maxDistance: 50000, viewer: /Eye}]}, {name: Eye}]");
    // The steps go just inside, just outside and back inside the limit of 50000. Squared, 49000 is
    // 2,401,000,000, more than the 2,147,483,647 a 32-bit int can hold, so a comparison of squares
    // in whole numbers would go wrong here. The last step checks that an object that switched
    // itself off can come back.
    for (const float distance : {49000.0f, 51000.0f, 49000.0f}) {
        At<Transform>("Eye")->SetPosition({distance, 0, 0});
        // 84 frames of 0.25 s give the switch 21 s to notice the new distance.
        RunFrames(84, 0.25f);
        EXPECT_EQ(At("Peak")->activeSelf(), distance < 50000);
    }
}

TEST_F(Pointing, BothDraggersPullABodyAndGiveItsDragBack) {
    for (const char* dragger : {"MouseBodyDragger", "SpringJointMouseDrag"}) {
        Restart();
        AddObjects(Format(R"(
            - {{name: Eye, components: [Camera, {}]}}
            - {{name: Box, position: [0, 0, 5], components: [BoxCollider, Rigidbody: {{useGravity: false, drag: 1}}]}})",
                          dragger));
        TouchDown(middle);
        // The drag of 1 rises to 10 while the body is held, and the old value has to return on
        // release.
        EXPECT_EQ(At<Rigidbody>("Box")->drag, 10);
        TouchMove(middle + Vector2(200, 0));
        RunSeconds(2);
        EXPECT_GT(At<Transform>("Box")->position().x, 1);
        TouchUp();
        RunFrames();
        EXPECT_EQ(At<Rigidbody>("Box")->drag, 1);
        // The joint outlives the drag and only lets go of its body; it is still there to be found.
        EXPECT_FALSE(FindObjectOfType<SpringJoint>()->connectedBody());
    }
}

TEST_F(Pointing, ADraggerKeepsOneHandleAndLeavesKinematicBodiesAlone) {
    AddObjects(R"(
        - {name: Eye, components: [Camera, SpringJointMouseDrag]}
        - {name: Post, position: [-1.5, 0, 5], components: [BoxCollider, Rigidbody: {isKinematic: true, drag: 1}]}
        - {name: Box, position: [0, 0, 5], components: [BoxCollider, Rigidbody: {useGravity: false}]}
        - {name: Crate, position: [1.5, 0, 5], components: [BoxCollider, Rigidbody: {useGravity: false}]})");
    // This point falls on Post. A kinematic body is not picked up, so no joint is made and its
    // drag stays at 1.
    Tap(middle - Vector2(140, 0));
    EXPECT_FALSE(FindObjectOfType<SpringJoint>());
    EXPECT_EQ(At<Rigidbody>("Post")->drag, 1);

    for (const char* body : {"Box", "Crate"}) {
        // body is a C string, so it is compared through a string_view: comparing it with a literal
        // directly would compare addresses.
        TouchDown(body == std::string_view("Box") ? middle : middle + Vector2(140, 0));
        const List<Ref<SpringJoint>> joints = FindObjectsOfType<SpringJoint>();
        // Still one joint after the second body: the first handle is used again. The assertion
        // also guards the index on the next line.
        ASSERT_EQ(joints.size(), 1) << body;
        EXPECT_EQ(joints[0]->connectedBody(), At<Rigidbody>(body));
        TouchUp();
        RunFrames();
    }
}

// The box's centre of mass lies 2 m along its own x, at (0, 0, 5) in the world in every case, and the handle stands at
// the hit point on the near face, (0, 0, 4.5): the anchor points at the centre of mass whichever way either is turned.
TEST_F(Pointing, TheAnchorFindsTheCentreOfMassWhateverTheDraggersRotation) {
    struct Case {
        float draggerYaw;
        Vector3 boxPosition;
        float boxYaw;
    };
    // The first row turns nothing, the second only the dragger, the third only the box. A yaw of
    // 90 turns the local (2, 0, 0) into (0, 0, -2), so the box stands at z 7 to bring its centre
    // of mass back to 5.
    for (const Case& c : {Case{0, {-2, 0, 5}, 0}, Case{90, {-2, 0, 5}, 0}, Case{0, {0, 0, 7}, 90}}) {
        Restart();
        AddObjects(Format(R"(
            - {{name: Eye, tag: MainCamera, components: [Camera]}}
            - {{rotation: [0, {}, 0], components: [SpringJointMouseDrag: {{anchorAtCentreOfMass: true}}]}}
            - {{name: Box, position: [{}, {}, {}], rotation: [0, {}, 0],
                components: [BoxCollider: {{center: [2, 0, 0]}}, Rigidbody: {{useGravity: false}}]}})",
                          c.draggerYaw, c.boxPosition.x, c.boxPosition.y, c.boxPosition.z, c.boxYaw));
        TouchDown(middle);
        const Ref<SpringJoint> joint = FindObjectOfType<SpringJoint>();
        ASSERT_TRUE(joint) << c.draggerYaw << " " << c.boxYaw;
        // Confirms the set-up first, so that a failure of the anchor below is not due to a
        // misplaced box.
        ASSERT_THAT(At<Rigidbody>("Box")->worldCenterOfMass(), IsNear(0, 0, 5, 0.01f));
        // From the handle at z 4.5 to the centre of mass at z 5 is 0.5 forward. A dragger turned
        // by 90 must not turn this offset with it.
        EXPECT_THAT(joint->anchor, IsNear(0, 0, 0.5f, 0.05f)) << c.draggerYaw << " " << c.boxYaw;
    }
}

TEST_F(Pointing, AMouseLookWrapsClampsAndNeedsNoSmoothing) {
    AddObjects(
        "[{name: Eye, components: [SmoothAxisMouseLook: {smoothingFrames: 1, yawTotal: 400, pitchTotal: 100}]}]");
    RunFrames(2);
    // A yaw of 400 less a full turn is 40. The pitch of 100 is held at 60, and as looking up is a
    // negative turn about x, it reads as 360 - 60 = 300.
    EXPECT_THAT(At<Transform>("Eye")->eulerAngles(), IsNear(300, 40, 0, 0.01f));

    At<SmoothAxisMouseLook>("Eye")->smoothingFrames = 3;
    At<SmoothAxisMouseLook>("Eye")->yawTotal = 420;
    RunFrames();
    // 420 less a turn is 60, and the mean of the earlier 40 and the new 60 is 50.
    EXPECT_FLOAT_EQ(At<SmoothAxisMouseLook>("Eye")->yawAverage, 50);
    RunFrames();  // the third total pushes the first out, as two are averaged
    EXPECT_FLOAT_EQ(At<SmoothAxisMouseLook>("Eye")->yawAverage, 60);
}

TEST_F(Pointing, AnOrbitIgnoresPressesOnTheButtonStrip) {
    AddObjects("[{name: Eye, components: [ButtonOrbitRotator: {target: /Mark}]}, {name: Mark}]");
    // A press at x 50 lies on the strip, so the eye stays where it was instead of jumping out to
    // its orbit.
    TouchDown({50, 270});
    EXPECT_THAT(At<Transform>("Eye")->position(), IsNear(0, 0, 0));
    TouchUp();
    RunFrames();
    At<ButtonOrbitRotator>("Eye")->y = 400;  // as many turns of input would leave it
    TouchDown(middle);
    // The move is purely sideways: x grows while y gets no input, which leaves y to show the wrap
    // and the clamp alone. From 400 it goes to 40; clamped first, it would have stopped at 80.
    TouchMove(middle + Vector2(60, 0));
    EXPECT_NEAR(At<Transform>("Eye")->position().magnitude(), 10, 1e-3f);
    // Ten units ahead of the eye lies Mark, at the origin: the eye is on the orbit and also faces
    // its target.
    EXPECT_THAT(At<Transform>("Eye")->position() + At<Transform>("Eye")->forward() * 10, IsNear(0, 0, 0));
    EXPECT_GT(At<ButtonOrbitRotator>("Eye")->x, 0);
    EXPECT_FLOAT_EQ(At<ButtonOrbitRotator>("Eye")->y, 40);  // a turn taken off before the clamp to [-20, 80]
}

TEST_F(Appearance, ScrollersOffsetTheirOwnTextures) {
    struct Case {
        const char* scroller;
        int material;
        const char* texture;
        Vector2 offset;
    };
    // The offsets are those after one second, so a speed that is not wrapped appears unchanged,
    // like uSpeed 3. TextureScrollByTime keeps only the fraction with its sign, so -1.25 gives
    // -0.25, while a MaterialOffsetScroller speed of 400 gives 40. Components that a row does not
    // set come from default speeds. The last row checks that the main texture stays still while
    // layerTextureB moves.
    const Case cases[] = {
        {"TextureScrollByTime: {speedU1: -1.25}", 0, "secondaryTexture", {-0.25f, 0.015f}},
        {"TextureScrollByTime: {speedV2: 0.5}", 1, "mainTexture", {0.015f, 0.5f}},
        {"MaterialOffsetScroller", 0, "mainTexture", {0, 0.08f}},
        {"MaterialOffsetScroller: {speed: 400}", 0, "secondaryTexture", {0, 40}},
        {"IndexedMaterialUvScroller: {materialIndex: 1, uSpeed: 3}", 1, "mainTexture", {3, 0.5f}},
        {"DualTextureUvScroller", 0, "layerTextureB", {0, 0.5f}},
        {"DualTextureUvScroller", 0, "mainTexture", {0, 0}},
    };
    for (const Case& row : cases) {
        Restart();
        AddObjects(
            Format("[{{name: Wall, components: [MeshRenderer: {{material: [{{}}, {{}}]}}, {}]}}]", row.scroller));
        // Four frames of 0.25 s make the one second that the table counts on.
        RunFrames(4, 0.25f);
        EXPECT_THAT(At<Renderer>("Wall")->materials()[row.material]->GetTextureOffset(row.texture), IsNear(row.offset))
            << row.scroller;
    }
}

TEST_F(Appearance, AScrollerPutsItsTextureBackWhenSwitchedOff) {
    AddObjects("[{name: Wall, components: [MeshRenderer: {material: [{}]}, IndexedMaterialUvScroller: {uSpeed: 1}]}]");
    // At a uSpeed of 1, half a second has moved the texture, so the zeros below can only come from
    // switching off.
    RunFrames(2, 0.25f);
    const Ref<IndexedMaterialUvScroller> scroller = At<IndexedMaterialUvScroller>("Wall");
    scroller->SetEnabled(false);
    // Both the material and the scroller's own counters go back to zero; with the counters kept,
    // switching it on again would jump to the old offset.
    EXPECT_THAT(At<Renderer>("Wall")->material()->mainTextureOffset(), IsNear(Vector2(0, 0)));
    EXPECT_EQ(scroller->offsetU, 0);
    EXPECT_EQ(scroller->offsetV, 0);
}

TEST_F(Appearance, SettersChangeOnlyTheFirstOfTheirOwnMaterials) {
    WriteContent("materials/stone.yaml", "{}");
    // Mirror and Plain start from the same stone asset, so a setter that wrote to the asset would
    // show up on Plain. Slab has two materials, to show that the second is left alone.
    AddObjects(R"(
        - {name: Mirror, components: [MeshRenderer: {material: materials/stone}, TextureTiling]}
        - {name: Plain, components: [MeshRenderer: {material: materials/stone}]}
        - {name: Slab, components: [MeshRenderer: {material: [{}, {}]}, MaterialFloatSetter2]}
        - {name: Setter, components: [MaterialFloatSetter: {renderers: [/Mirror, /Slab], value: 0.7}]})");
    RunFrames();
    // The message carries its argument to MaterialFloatSetter2, which writes floatProperty2; the
    // value 0.7 comes from the separate Setter object.
    At("Slab")->SendMessage("setValue", 0.25f);

    EXPECT_THAT(At<Renderer>("Mirror")->material()->mainTextureScale(), IsNear(Vector2(-1, -1)));
    // Plain is read through sharedMaterial, the stone asset itself, which must still have its
    // scale of 1.
    EXPECT_THAT(At<Renderer>("Plain")->sharedMaterial()->mainTextureScale(), IsNear(Vector2(1, 1)));
    EXPECT_FLOAT_EQ(At<Renderer>("Mirror")->material()->GetFloat(floatProperty), 0.7f);
    EXPECT_FLOAT_EQ(At<Renderer>("Plain")->sharedMaterial()->GetFloat(floatProperty), 0);
    // Slot 0 carries the values of both setters side by side, 0.7 and 0.25, and slot 1 has
    // neither.
    const List<Ref<Material>> slab = At<Renderer>("Slab")->materials();
    EXPECT_FLOAT_EQ(slab[0]->GetFloat(floatProperty), 0.7f);
    EXPECT_FLOAT_EQ(slab[0]->GetFloat(floatProperty2), 0.25f);
    EXPECT_FLOAT_EQ(slab[1]->GetFloat(floatProperty), 0);
    EXPECT_FLOAT_EQ(slab[1]->GetFloat(floatProperty2), 0);
}

TEST_F(Appearance, TheSwapperCopiesASharedMaterialOnce) {
    WriteContent("materials/shiny.yaml", "gloss: 1");
    // The shiny material fills three slots: in A, in C and second in B. The water shader in B's
    // first slot is in no pair.
    AddObjects(R"(
        - {name: A, components: [MeshRenderer: {material: materials/shiny}]}
        - {name: B, components: [MeshRenderer: {material: [{shader: shaders/water}, materials/shiny]}]}
        - {name: C, components: [MeshRenderer: {material: materials/shiny}]}
        - components: [MobileShaderSwapper: {shaderPairs: {pairs: [{fromShader: shaders/standard, toShader: shaders/unlit}]}}])");
    RunFrames();
    // The slots are compared by reference, not by shader: three separate copies with the right
    // shader would look the same but break the sharing, and the log would not say 1 material made.
    const Ref<Material> swapped = At<Renderer>("A")->sharedMaterial();
    EXPECT_EQ(swapped->shader, Shader::Find("shaders/unlit"));
    EXPECT_EQ(At<Renderer>("B")->sharedMaterials()[1], swapped);
    EXPECT_EQ(At<Renderer>("C")->sharedMaterial(), swapped);
    EXPECT_EQ(At<Renderer>("B")->sharedMaterial()->shader, Shader::Find("shaders/water"));
    // The swap works on a copy, so the loaded asset keeps its standard shader.
    EXPECT_EQ(Resources::Load<Material>("materials/shiny")->shader, Shader::Find("shaders/standard"));
    EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr("3 material slots replaced")));
    EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr("1 materials made")));
}

// An empty slot is the scene's mistake: its null reference is logged and ends the pass, so the renderers after it
// keep their materials and no summary is given.
TEST_F(Appearance, TheSwapperStopsAtAnEmptySlot) {
    WriteContent("materials/shiny.yaml", "gloss: 1");
    AddObjects(R"(
        - {name: A, components: [MeshRenderer: {material: materials/shiny}]}
        - {name: Gap, components: [MeshRenderer: {material: [null, materials/shiny]}]}
        - {name: B, components: [MeshRenderer: {material: materials/shiny}]}
        - components: [MobileShaderSwapper: {shaderPairs: {pairs: [{fromShader: shaders/standard, toShader: shaders/unlit}]}}])");
    RunFrames();
    ExpectError("null reference");
    const Ref<Material> shiny = Resources::Load<Material>("materials/shiny");
    EXPECT_EQ(At<Renderer>("A")->sharedMaterial()->shader, Shader::Find("shaders/unlit"));
    // This slot holds a material that could be swapped, but it comes after the empty one, so the
    // pass has ended before reaching it.
    EXPECT_EQ(At<Renderer>("Gap")->sharedMaterials()[1], shiny);
    EXPECT_EQ(At<Renderer>("B")->sharedMaterial(), shiny);
    EXPECT_THAT(logLines(), testing::Not(testing::Contains(testing::HasSubstr("material slots replaced"))));
}

TEST_F(Appearance, ShadowsReachFartherAndFadeWithHeightAndAClickSwapsTheFlare) {
    AddObjects(R"(
        - {name: Sun, components: [Light, HeightShadowTuner: {sunLight: ., adaptTime: 0.01}, FlareToggle: {light: ., flareA: flares/sun, flareB: flares/glint}]}
        - {name: Eye, tag: MainCamera, position: [0, 505.5, 0], components: [Camera]}
        - components: [BoxCollider])");
    // A second is a hundred times the adaptTime of 0.01, so the values have settled by now. The
    // tolerances allow for what easing leaves over.
    RunSeconds(1);
    const Ref<Light> sun = At<Light>("Sun");
    EXPECT_NEAR(QualitySettings::shadowDistance(), 5040, 15);
    EXPECT_NEAR(sun->shadowBias, 0.325f, 0.002f);
    EXPECT_NEAR(sun->shadowStrength, 0.5f, 0.002f);

    // The first click gives flareA, the second flareB, and the third goes back to the first.
    for (const char* flare : {"sun", "glint", "sun"}) {
        Tap(middle);
        EXPECT_EQ(sun->flare->name, flare);
    }
}

}  // namespace
}  // namespace orvenfold
