/*
 * Checks the member lists of the flock, the sprite sheet and the preview panel, and then what
 * becomes of a sheet's material and callbacks when it is loaded and cloned. A material named by
 * the scene is a shared reference that the clone keeps. A material the sheet makes for itself
 * belongs to that one sheet, so a clone has to replace the reference it was copied with.
 */
#include <gmock/gmock.h>

#include <string>

#include "engine/core/class_info.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_loader.h"
#include "game/showcase/animation/circling_flock.h"
#include "game/showcase/animation/legacy_anim_demo.h"
#include "game/showcase/animation/texture_offset_animator.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

// The flock, the sprite sheet and the preview panel list their fields in their documented order.
TEST(AnimationFieldsTest, FieldsFollowTheirDocumentedOrder) {
    // Settings and run-time state stand in the same lists, so state such as `flyers` or
    // `callbacks` has its documented place too.
    ExpectMemberLists({
        {CirclingFlockSpawner::StaticClass(),
         {"flyerCount", "heightAmplitude", "maxRadius", "speed", "useVariant", "flyers"}},
        {CirclingFlyer::StaticClass(),
         {"angle", "linearSpeed", "radius", "minHeight", "maxHeight", "heightSpan", "height", "descentSpeed",
          "climbSpeed", "descending", "bodyA", "bodyB"}},
        {TextureOffsetAnimator::StaticClass(),
         {"columns", "rows", "cellScaleDivisor", "cellOffset", "scaleReduction", "framesPerSecond", "playOnce",
          "hideWhenDone", "useCallbacks", "playOnStart", "instanceMaterial", "frame", "cellScale", "materialInstance",
          "playing", "callbacks"}},
        {LegacyAnimDemo::StaticClass(),
         {"modelA", "modelB", "materialA", "materialB", "currentModel", "currentClip", "playbackSpeed",
          "currentMaterial"}},
    });
}

using AnimationFields = EngineTest;

// The sheet's material copy and its callbacks can be given by a scene, and a clone keeps them.
TEST_F(AnimationFields, ASceneSetsTheSheetsRunTimeStateAndACloneKeepsIt) {
    WriteContent("materials/sheet.yaml", "color: [1, 1, 1]");
    WriteContent("materials/other.yaml", "color: [1, 0, 0]");
    // Playback is off at the start and no frames run, so the callback, which would switch the
    // sheet off, stays uncalled and the material given here is not replaced.
    AddObjects(R"(
      - name: Sheet
        components:
          - MeshRenderer: {material: materials/sheet}
          - TextureOffsetAnimator:
              playOnStart: false
              materialInstance: materials/other
              callbacks: [{call: /Sheet:GameObject.SetActive, with: false}]
    )");
    for (const Ref<GameObject>& sheet : {At("Sheet"), Instantiate(At("Sheet"))}) {
        const Ref<TextureOffsetAnimator> animator = sheet->GetComponent<TextureOffsetAnimator>();
        EXPECT_EQ(animator->materialInstance, Resources::Load<Material>("materials/other")) << sheet->name();
        // Holding another material in `materialInstance` does not put it on the renderer, which
        // still shows the one it was loaded with.
        EXPECT_EQ(animator->GetComponent<Renderer>()->sharedMaterial(), Resources::Load<Material>("materials/sheet"));
    }
    const std::string dump = DumpScene();
    int callbacks = 0;
    // Each find starts one character past the last match, so the loop moves on and ends when no
    // match is left.
    for (size_t at = dump.find("GameObject.SetActive"); at != std::string::npos;
         at = dump.find("GameObject.SetActive", at + 1)) {
        ++callbacks;
    }
    EXPECT_EQ(callbacks, 2) << "the original's callback and the clone's";
}

// A clone of a sheet with a private material makes its own copy and leaves the original's alone.
TEST_F(AnimationFields, AClonedSheetMakesItsOwnCopyAndLeavesTheOriginalsAlone) {
    WriteContent("materials/sheet.yaml", "color: [1, 1, 1]");
    AddObjects(R"(
      - name: Sheet
        components: [MeshRenderer: {material: materials/sheet}, TextureOffsetAnimator: {instanceMaterial: true}]
    )");
    const Ref<TextureOffsetAnimator> original = At<TextureOffsetAnimator>("Sheet");
    RunFrames();
    // This reference tests false once the material is destroyed, so the later checks on it tell
    // whether the original's copy still lives.
    const Ref<Material> originalCopy = original->materialInstance;
    ASSERT_TRUE(originalCopy);

    // The clone starts out with the original's `materialInstance`. It must make its own copy when
    // it runs, without destroying the one it found.
    const Ref<TextureOffsetAnimator> clone = Instantiate(original->gameObject())->GetComponent<TextureOffsetAnimator>();
    RunFrames(2);
    EXPECT_TRUE(originalCopy) << "the original's copy is its own to destroy";
    EXPECT_EQ(original->GetComponent<Renderer>()->sharedMaterial(), originalCopy);
    EXPECT_TRUE(clone->materialInstance);
    EXPECT_NE(clone->materialInstance, originalCopy);
    EXPECT_EQ(clone->GetComponent<Renderer>()->sharedMaterial(), clone->materialInstance);

    // Destroying the clone may take its own copy with it but not the original's. The frame after
    // it lets the destruction take effect.
    Destroy(clone->gameObject());
    RunFrames();
    EXPECT_TRUE(originalCopy);
}

}  // namespace
}  // namespace orvenfold
