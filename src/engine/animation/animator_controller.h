#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace orvenfold {

/// The state machines that an `Animator` runs, one to a layer. docs/services/animation.md describes the file.
/// Its parts refer to one another by index.
class AnimatorController : public Asset {
public:
    /// Truth values are 0 and 1.
    struct Parameter {
        std::string name;
        float value = 0;
        bool isTrigger = false;  ///< Cleared by the transition that it lets through.
    };

    struct Condition {
        enum class Test { AtMost, AtLeast, Equal, Unequal, Less, Greater };
        int parameter;
        Test test;
        float threshold;

        bool HoldsFor(float value) const;
    };

    struct Transition {
        std::vector<int> from;  ///< Empty for any state.
        int to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;  ///< How much of the state must have played first; 1 is all of it.
        float fade = 0.2f;              ///< Seconds.
    };

    /// A clip, and the value of the state's blend parameter at which it plays alone.
    struct Motion {
        float threshold;
        Ref<AnimationClip> clip;
    };

    struct State {
        std::string name;
        std::vector<Motion> motions;  ///< By rising threshold; none lets the lower layers through.
        std::optional<int> blendParameter;
        float speed = 1;
    };

    struct Layer {
        std::string name = "Base Layer";
        float weight = 1;
        std::vector<State> states;  ///< It starts in the first.
        std::vector<Transition> transitions;
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    static Ref<AnimatorController> ReadAsset(const Node& node, Reader& reader);

    REFLECT(AnimatorController, Asset)
};

}  // namespace orvenfold
