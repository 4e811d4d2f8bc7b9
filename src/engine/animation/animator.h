#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_player.h"

namespace orvenfold {

/// Where one layer of an `Animator` stands.
struct AnimatorStateInfo {
    std::string layerName;
    std::string name;
    float normalizedTime = 0;  ///< How many times the state's length has been played.

    /// By its own name, or as "Base Layer.Walk".
    bool IsName(std::string_view stateName) const;
};

/// Runs the state machines of a controller, steered by named parameters. A parameter that the controller does not have
/// is kept all the same; setting it, like naming a state or layer that it lacks, logs a warning.
class Animator : public ClipPlayer {
public:
    Ref<AnimatorController> controller;
    float speed = 1;

    float GetFloat(std::string_view name);
    int GetInteger(std::string_view name) { return ToInt(GetFloat(name)); }
    bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }

    /// Jumps to a state without a fade, unless the layer is in it already. Layer -1 is the first that has the state.
    void Play(std::string_view stateName, int layer = -1);
    /// During a transition, still the state that is being left.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);

    float GetLayerWeight(int layer);
    /// Within [0, 1]. The first layer always counts in full.
    void SetLayerWeight(int layer, float weight);

    REFLECT(Animator, ClipPlayer, controller, speed, SetTrigger)

private:
    using Transition = AnimatorController::Transition;

    struct Visit {
        int state = 0;
        float normalizedTime = 0;
        float weight = 1;
    };

    struct RunningLayer {
        const AnimatorController::Layer* machine;
        float weight;
        std::vector<Visit> visits{Visit()};  // the last is fading in, and the others out
        float fade = 0;                      // seconds

        void Enter(int state, float fadeSeconds);
        void Fade(float deltaTime);
    };

    void Advance(float deltaTime) override;
    void Reset() override;

    /// Starts afresh when the controller is another than last time.
    void Prepare();
    RunningLayer* FindLayer(int index);
    void WarnOfMissing(std::string_view what) const;
    bool IsOpen(const Transition& transition, const Visit& visit) const;
    void TakeTransition(RunningLayer& layer);
    void PlayVisit(Visit& visit, const AnimatorController::State& state, float deltaTime, float weight,
                   bool sendsEvents);

    Ref<AnimatorController> prepared_;
    std::vector<AnimatorController::Parameter> parameters_;  // the controller's, then any others
    std::vector<RunningLayer> layers_;
};

}  // namespace orvenfold
