#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/creatures/wildlife/mesh_frame_animator.h"
#include "game/creatures/wildlife/wandering_animal.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

class WildlifeTest : public EngineTest {
protected:
    WildlifeTest() { AddObjects("- {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [Camera]}"); }

    /// A flip book of three frames in front of the camera, or far behind it.
    Ref<MeshFrameAnimator> AddFlipBook(std::string_view settings, float z = 0) {
        AddObjects(Format(R"(
          - name: Book
            position: [0, 0, {}]
            components: [MeshFilter, MeshRenderer, MeshFrameAnimator: {{frameSource: ./Frames, randomStartFrame: false, {}}}]
            children:
              - name: Frames
                active: false
                children:
                  - {{name: A, components: [MeshFilter: {{mesh: {{shapes: [{{box: {{size: [1, 1, 1]}}}}]}}}}]}}
                  - {{name: B, components: [MeshFilter: {{mesh: {{shapes: [{{box: {{size: [2, 1, 1]}}}}]}}}}]}}
                  - {{name: C, components: [MeshFilter: {{mesh: {{shapes: [{{box: {{size: [3, 1, 1]}}}}]}}}}]}}
        )",
                          z, settings));
        return At<MeshFrameAnimator>("Book");
    }
    /// The frame that the book shows.
    int Shown() {
        const Ref<Mesh> mesh = At<MeshFilter>("Book")->sharedMesh();
        for (const auto& [index, name] : {std::pair{0, "A"}, {1, "B"}, {2, "C"}}) {
            if (At<MeshFilter>(Format("Book/Frames/{}", name))->sharedMesh() == mesh) return index;
        }
        return -1;
    }
};

TEST_F(WildlifeTest, AFlipBookOnWholeFrameStepsWrapsToItsFirstFrameAndPlaysOn) {
    // Two frames a tick: 0, 2, then 4, one past the end and one more, which wraps to show the first.
    const auto book = AddFlipBook("frameRate: 40");
    std::vector<int> shown;
    for (int tick = 0; tick < 8; ++tick) {
        RunSeconds(0.05f);
        shown.push_back(Shown());
    }
    EXPECT_THAT(shown, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(2))));
    EXPECT_THAT(shown, testing::Contains(0).Times(testing::Ge(2)));
    EXPECT_TRUE(book->enabled() && book->IsInvoking());
}

TEST_F(WildlifeTest, AFlipBookTurnsAFramePerSecondOfItsRateAndOnlyWhereItIsSeen) {
    const auto seen = AddFlipBook("frameRate: 1");
    RunSeconds(0.2f);
    const float start = seen->frame;
    RunSeconds(2);
    EXPECT_NEAR(seen->frame - start, 2, 0.06f);

    At("Book")->SetName("Seen");
    const auto unseen = AddFlipBook("frameRate: 1", -50);
    RunSeconds(2);
    EXPECT_EQ(unseen->frame, 0);
}

TEST_F(WildlifeTest, AWanderingAnimalIsGoneFourSecondsAfterItsLifetime) {
    AddObjects(R"(
      - name: Hare
        components:
          - Animation: {clips: [{name: walk, length: 1}, {name: hop, length: 1}, {name: idle, length: 1},
                                {name: graze, length: 1}, {name: lie, length: 1}]}
          - WanderingAnimal: {lifetime: 30}
    )");
    const Ref<GameObject> hare = At("Hare");
    RunSeconds(33.9f);
    EXPECT_TRUE(hare);
    EXPECT_EQ(At<WanderingAnimal>("Hare")->state, WanderingAnimal::State::Ending);
    RunSeconds(0.2f);
    EXPECT_FALSE(hare);
}

}  // namespace
}  // namespace orvenfold
