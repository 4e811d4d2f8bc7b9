/*
 * Exercises a model viewer through its keys and its clickable buttons: stepping through models,
 * skies and behaviours, and hiding the panel. The fixture writes three model prefabs, builds a
 * scene with a camera, rotators and the panel's children, and runs a frame so that the controller
 * starts. Tests then send input and compare the shown instance, the label and the swatch's
 * material. Several leave out a child, a list or a reference to pin down how far the controller
 * gets before it fails.
 */
#include "game/showcase/showcase_controller.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/ui/text_mesh.h"
#include "game/creatures/wildlife/mesh_frame_animator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

// A model whose frame source is named as the showcase's label expects.
std::string Model(std::string_view name, std::string_view frames, std::string_view colour) {
    // Doubled braces come out of Format as single ones. The frames name is passed twice, once for
    // the reference and once for the child it points to, and the two must match. The label is
    // built from both names: Heron_grey with wading_frames reads "Heron - grey - wading".
    return Format(R"(
        name: {}
        position: [0, 0, 3]
        components:
          - MeshFilter
          - MeshRenderer: {{material: {{color: "{}"}}}}
          - MeshFrameAnimator: {{frameSource: ./{}}}
        children:
          - name: {}
            children: [{{components: [MeshFilter: {{mesh: cube}}]}}, {{components: [MeshFilter: {{mesh: sphere}}]}}]
        )",
                  name, colour, frames, frames);
}

class Showcase : public EngineTest {
protected:
    // The prefabs are written before a test adds its scene, because the controller's list refers
    // to them by path.
    Showcase() {
        WriteContent("prefabs/heron.yaml", Model("Heron_grey", "wading_frames", "#808080"));
        WriteContent("prefabs/fox.yaml", Model("Fox", "trot_frames", "#e07020"));
        WriteContent("prefabs/moth.yaml", Model("Moth", "flutter_frames", "#f0e0a0"));
    }

    /// The showcase with its usual panel of children; `settings` adds to the controller's.
    void AddShowcase(std::string_view settings, std::string_view extraChildren = "") {
        // Settings that name their own prefabs replace the usual three models; otherwise the
        // models are put in front of the settings, which may be empty. The triple braces leave one
        // literal pair around the inserted settings. No sky button is among the fixed children, so
        // it has to come in through extraChildren.
        AddObjects(Format(R"(
            - {{name: Eye, tag: MainCamera, position: [0, 0, -10], components: [Camera]}}
            - name: Spinners
              children:
                - {{name: A, components: [FrameRotator]}}
                - {{name: B, components: [FrameRotator: {{enabled: false}}]}}
                - {{name: C, components: [FrameRotator: {{enabled: false}}]}}
            - name: Showcase
              components:
                - ShowcaseController: {{{}}}
              children:
                - {{name: Next Button, position: [3, -2, 0], components: [BoxCollider]}}
                - {{name: Previous Button, position: [-3, -2, 0], components: [BoxCollider]}}
                - {{name: Behaviour Button, position: [-3, 2, 0], components: [BoxCollider]}}
                - {{name: Material Swatch, position: [0, -3, 0], components: [MeshFilter: {{mesh: cube}}, MeshRenderer]}}
                - {{name: Name Label, position: [0, 3, 0], components: [TextMesh]}}
                {}
            )",
                          settings.find("prefabs:") != std::string_view::npos ? std::string(settings)
                                                                              : Format("{}, {}", models, settings),
                          extraChildren));
        showcase = At<ShowcaseController>("Showcase");
        // The controller starts in this frame and shows its first model, so tests begin with that
        // model already there.
        RunFrames();
    }
    void AddFullShowcase(std::string_view settings = "skyboxes: [{color: \"#102040\"}, {color: \"#f0a060\"}]") {
        AddShowcase(settings, "- {name: Sky Button, position: [3, 2, 0], components: [BoxCollider]}");
    }

    void Click(std::string_view button) {
        // Projects the object's position through the main camera and taps there, so the click
        // reaches a button by way of its collider, as a player's would.
        Tap(Camera::main()->WorldToScreenPoint(At<Transform>(button)->position()).xy());
    }
    std::string Label() { return showcase->nameLabel->text; }
    // The usual models carry one frame animator apiece, so the size of this list is the number of
    // models in the scene.
    List<Ref<MeshFrameAnimator>> Shown() { return FindObjectsOfType<MeshFrameAnimator>(); }
    Ref<Material> SwatchMaterial() { return At<Renderer>("Showcase/Material Swatch")->sharedMaterial(); }

    static constexpr std::string_view models = "prefabs: [prefabs/heron, prefabs/fox, prefabs/moth]";
    Ref<ShowcaseController> showcase;
};

TEST_F(Showcase, KeysAndButtonsStepRoundTheModelsShowingOneAtATime) {
    AddFullShowcase();
    const std::string right = "Showcase/Next Button", left = "Showcase/Previous Button";
    // The viewer starts on the heron, index 0. Left wraps back to the moth at index 2 and right
    // wraps forward to the heron again, so both ends of the list are crossed, by key and by
    // button.
    const std::tuple<std::string, std::string, std::string> steps[] = {
        {left, "Moth(Clone)", "Moth - flutter"},
        {"right key", "Heron_grey(Clone)", "Heron - grey - wading"},
        {right, "Fox(Clone)", "Fox - trot"},
        {"right key", "Moth(Clone)", "Moth - flutter"},
        {right, "Heron_grey(Clone)", "Heron - grey - wading"},
        {"left key", "Moth(Clone)", "Moth - flutter"},
    };
    for (const auto& [input, clone, label] : steps) {
        if (input == "right key") {
            PressKey(KeyCode::RightArrow);
        } else if (input == "left key") {
            PressKey(KeyCode::LeftArrow);
        } else {
            Click(input);
        }
        // Gives the model that was stepped away from a frame to disappear before the models are
        // counted.
        RunFrames();
        ASSERT_EQ(Shown().size(), 1) << input;
        EXPECT_EQ(showcase->currentInstance->name(), clone);
        EXPECT_EQ(Label(), label);
        EXPECT_EQ(SwatchMaterial(), showcase->currentInstance->GetComponent<Renderer>()->sharedMaterial());
        EXPECT_THAT(showcase->currentInstance->transform()->position(), IsNear(0, 0, 3));
    }
}

TEST_F(Showcase, TheFirstModelIsShownBeforeTheLabelAndTheSwatchAreLookedUp) {
    AddFullShowcase();
    EXPECT_EQ(showcase->currentInstance->name(), "Heron_grey(Clone)");
    // The scene leaves the references unset, and the controller finds them by child name after it
    // has shown the first model. Label and swatch therefore stay untouched until the first step.
    EXPECT_EQ(Label(), "");
    EXPECT_NE(SwatchMaterial(), showcase->currentInstance->GetComponent<Renderer>()->sharedMaterial());
}

TEST_F(Showcase, TheFirstModelIsLabelledWhenTheSceneSetTheLabel) {
    // With both references given in the scene, they are already there when the first model is
    // shown, so it gets its label and swatch at once.
    AddFullShowcase("nameLabel: ./Name Label, materialSwatch: ./Material Swatch");
    EXPECT_EQ(Label(), "Heron - grey - wading");
    EXPECT_EQ(SwatchMaterial(), showcase->currentInstance->GetComponent<Renderer>()->sharedMaterial());
}

TEST_F(Showcase, TheSkyAndTheBehavioursChangeOnlyWhenTheirButtonsAreClicked) {
    AddShowcase("skyboxes: [{color: \"#102040\"}], behaviours: [/Spinners/A, /Spinners/B, /Spinners/C]",
                "- {name: Sky Button, position: [3, 2, 0], components: [BoxCollider]}");
    const Ref<Material> before = RenderSettings::skybox();
    // Joins the letters of the enabled rotators, so a result of "B" also proves that A and C are
    // off.
    const auto enabled = [this] {
        std::string spinning;
        for (const char* name : {"A", "B", "C"}) {
            if (At<Behaviour>(Format("Spinners/{}", name))->enabled()) spinning += name;
        }
        return spinning;
    };
    Click("Showcase");  // between the buttons
    EXPECT_EQ(RenderSettings::skybox(), before);
    EXPECT_EQ(enabled(), "A");
    EXPECT_EQ(showcase->currentInstance->name(), "Heron_grey(Clone)");

    // A is on at first, so the clicks move on to B, then C, then wrap to A. The sky list has one
    // entry and wraps to it at every click.
    for (const char* spinning : {"B", "C", "A"}) {
        Click("Showcase/Behaviour Button");
        EXPECT_EQ(enabled(), spinning);
        Click("Showcase/Sky Button");
        EXPECT_EQ(RenderSettings::skybox(), showcase->skyboxes[0]);
    }
}

TEST_F(Showcase, TheSecondSkyComesFirstAndTheListWraps) {
    AddFullShowcase();
    // Starting the showcase applies no sky although the index is already 0, so the first click
    // moves on to entry 1 and entry 0 appears only after the wrap.
    for (const int shown : {1, 0, 1}) {
        Click("Showcase/Sky Button");
        EXPECT_EQ(RenderSettings::skybox(), showcase->skyboxes[shown]);
    }
}

// The sky wraps only at its list's end: an index set beyond it steps on, and that step fails. (The behaviours step the
// same way, but an index outside their list fails already as the old one is switched off.)
TEST_F(Showcase, TheSkyWrapsOnlyAtTheEndOfItsList) {
    AddFullShowcase();
    const Ref<Material> before = RenderSettings::skybox();
    showcase->skyboxIndex = 2;
    Click("Showcase/Sky Button");
    // The last index of the two skies is 1. Since 2 is not equal to it, the step stores 3 rather
    // than 0, and reading entry 3 fails before the sky is changed.
    EXPECT_EQ(showcase->skyboxIndex, 3);
    EXPECT_EQ(RenderSettings::skybox(), before);
    ExpectError("ShowcaseController");
}

TEST_F(Showcase, ThePanelKeyHidesAndShowsAllButTheBehaviourButton) {
    AddFullShowcase();
    const char* const parts[] = {"Next Button", "Previous Button", "Sky Button", "Material Swatch", "Name Label"};
    for (const bool shown : {false, true}) {
        PressKey(KeyCode::H);
        for (const char* part : parts) EXPECT_EQ(At(Format("Showcase/{}", part))->activeSelf(), shown) << part;
        EXPECT_TRUE(At("Showcase/Behaviour Button")->activeSelf());
    }
    // The parts take their new state together from the Next Button rather than being flipped one
    // by one. With that button hidden and the other four visible, the key shows all five; separate
    // flips would hide the four.
    At("Showcase/Next Button")->SetActive(false);
    PressKey(KeyCode::H);
    for (const char* part : parts) EXPECT_TRUE(At(Format("Showcase/{}", part))->activeSelf()) << part;
}

TEST_F(Showcase, ThePanelKeyStopsAtAnUnsetLabelHavingHiddenThePartsBeforeIt) {
    AddFullShowcase();
    showcase->nameLabel = nullptr;
    PressKey(KeyCode::H);
    ExpectError("ShowcaseController");
    // The label is last in the order of hiding, so the four parts before it are already off when
    // the unset reference stops the key's work.
    for (const char* part : {"Next Button", "Previous Button", "Sky Button", "Material Swatch"})
        EXPECT_FALSE(At(Format("Showcase/{}", part))->activeSelf()) << part;
    EXPECT_TRUE(At("Showcase/Name Label")->activeSelf());
}

TEST_F(Showcase, AMissingChildLeavesItsReferenceAndThoseAfterItUnset) {
    AddShowcase("");  // no sky button
    // The children are looked up in a fixed order and the search ends at the missing sky button.
    // The label and the previous button come before it; the behaviour button and the swatch come
    // after it and stay unset, though both children exist.
    ExpectError("ShowcaseController");
    EXPECT_TRUE(showcase->nameLabel);
    EXPECT_TRUE(showcase->previousButton);
    EXPECT_FALSE(showcase->skyboxButton);
    EXPECT_FALSE(showcase->behaviourButton);
    EXPECT_FALSE(showcase->materialSwatch);

    PressKey(KeyCode::RightArrow);
    EXPECT_EQ(Label(), "Fox - trot");
    // The click lands on the child's collider, but the controller has no reference to it, so
    // nothing changes.
    Click("Showcase/Behaviour Button");
    EXPECT_EQ(showcase->currentInstance->name(), "Fox(Clone)");
    PressKey(KeyCode::H);
    ExpectError("ShowcaseController");
    // The key hides the Next Button before it comes to a reference that is unset.
    EXPECT_FALSE(At("Showcase/Next Button")->activeSelf());
}

TEST_F(Showcase, AModelWithoutFramesKeepsOnlyItsNameAndLeavesTheSwatch) {
    WriteContent("prefabs/stone.yaml", "{name: Stone, components: [MeshFilter, MeshRenderer]}");
    AddFullShowcase("prefabs: [prefabs/fox, prefabs/stone]");
    const Ref<Material> before = SwatchMaterial();
    PressKey(KeyCode::RightArrow);
    // The stone has no frame animator. Its name is written to the label before the error, and the
    // swatch would have been set after it, so the swatch keeps its earlier material.
    ExpectError("ShowcaseController");
    EXPECT_EQ(showcase->currentInstance->name(), "Stone(Clone)");
    EXPECT_EQ(Label(), "Stone");
    EXPECT_EQ(SwatchMaterial(), before);

    // The failed step still moved the index to the stone, so the next one wraps to the fox and
    // sets the label and the swatch as usual.
    PressKey(KeyCode::RightArrow);
    EXPECT_EQ(Label(), "Fox - trot");
    EXPECT_EQ(SwatchMaterial(), showcase->currentInstance->GetComponent<Renderer>()->sharedMaterial());
}

TEST_F(Showcase, AnEmptyListChangesNothing) {
    // Giving an empty prefabs list keeps the fixture from adding its three models. No behaviours
    // are listed either, so all three lists are empty here.
    AddFullShowcase("prefabs: [], skyboxes: []");
    const Ref<Material> sky = RenderSettings::skybox();
    PressKey(KeyCode::RightArrow);
    Click("Showcase/Sky Button");
    Click("Showcase/Behaviour Button");
    EXPECT_FALSE(showcase->currentInstance);
    EXPECT_EQ(RenderSettings::skybox(), sky);
}

}  // namespace
}  // namespace orvenfold
