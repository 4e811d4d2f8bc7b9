/*
 * Reads a controller from its asset node and checks it. The node itself describes the first layer,
 * and entries under `layers` add more. Names of parameters and states are turned into indexes
 * here, so an unknown name fails at load and `Animator` needs no lookups for conditions or blends.
 * That fixes the order of reading: parameters, then a layer's states, then its transitions.
 */
#include "engine/animation/animator_controller.h"

#include "engine/core/text.h"
#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(AnimatorController)

namespace {

using Condition = AnimatorController::Condition;
using Layer = AnimatorController::Layer;
using Parameter = AnimatorController::Parameter;
using State = AnimatorController::State;
using Transition = AnimatorController::Transition;

// The names passed so far serve twice: their count is the index of a match, and without a match
// the full list goes into the error. Of two equal names the first wins.
template <class Named>
int IndexOf(const std::vector<Named>& known, std::string_view kind, std::string_view name, const Node& node) {
    std::vector<std::string_view> names;
    for (const Named& item : known) {
        if (item.name == name) return static_cast<int>(names.size());
        names.push_back(item.name);
    }
    node.Fail(UnknownName(kind, name, names));
}

float ToNumber(std::string_view text, const Node& node) {
    const std::optional<float> number = ParseFloat(text);
    if (!number || !std::isfinite(*number)) node.Fail(Format("expected a number, found '{}'", Trim(text)));
    return *number;
}

Parameter ReadParameter(const Node& entry) {
    const std::string& text = entry.AsText();
    if (text == "trigger") return {entry.key, 0, true};
    // Truth values are stored as 1 and 0, the same numbers that `SetBool` writes. A trigger
    // differs only by its flag and starts unset.
    return {entry.key, text == "true" ? 1 : text == "false" ? 0 : entry.AsFloat()};
}

/// Reads the layers of a controller whose parameters are known.
class LayerReader {
public:
    // Both arguments are kept by reference, so they must outlive the reader.
    LayerReader(const std::vector<Parameter>& parameters, Reader& reader) : parameters_(parameters), reader_(reader) {}

    Layer ReadLayer(const Node& node) const {
        Layer layer;
        for (const Node& entry : node.Require("states").AsMap()) layer.states.push_back(ReadState(entry));
        // `Animator` starts each layer in state 0, so that state must exist.
        if (layer.states.empty()) node.Require("states").Fail("expected at least one state");
        if (const Node* const transitions = node.Find("transitions")) {
            // All states are known by now, so a transition may name one that is written further
            // down.
            for (const Node& item : transitions->AsSequence())
                layer.transitions.push_back(ReadTransition(item, layer.states));
        }
        return layer;
    }

private:
    State ReadState(const Node& entry) const {
        State state{entry.key};
        // An empty entry is a state without clips. It poses nothing but can still be entered and
        // left.
        if (entry.isNull()) return state;
        if (entry.isMap()) {
            // The speed is read before the two forms part, so it applies to a blend as well as to
            // a single clip.
            if (const Node* const speed = entry.Find("speed")) state.speed = speed->AsFloat();
            if (entry.Find("blend")) return ReadBlend(state, entry);
            entry.AllowKeys({"clip", "speed"});
        }
        state.motions.push_back({0, ReadClip(entry.isMap() ? entry.Require("clip") : entry)});
        return state;
    }

    State ReadBlend(State state, const Node& entry) const {
        entry.AllowKeys({"blend", "clips", "speed"});
        const Node& parameter = entry.Require("blend");
        state.blendParameter = IndexOf(parameters_, "parameter", parameter.AsText(), parameter);
        for (const Node& motion : entry.Require("clips").AsMap()) {
            const float threshold = ToNumber(motion.key, motion);
            // `MixAt` takes the first threshold that reaches the value and interpolates from the
            // one before, so the order must be strict.
            if (!state.motions.empty() && threshold <= state.motions.back().threshold) motion.Fail("values must rise");
            state.motions.push_back({threshold, ReadClip(motion)});
        }
        return state;
    }

    Ref<AnimationClip> ReadClip(const Node& node) const {
        if (node.isNull()) node.Fail("expected a clip");
        return reader_.Read<Ref<AnimationClip>>(node);
    }

    Transition ReadTransition(const Node& node, const std::vector<State>& states) const {
        node.AllowKeys({"from", "to", "when", "exitTime", "fade"});
        const auto stateAt = [&](const Node& name) { return IndexOf(states, "state", name.AsText(), name); };
        Transition transition{.to = stateAt(node.Require("to"))};
        if (const Node* const from = node.Find("from")) {
            // One name or a list is accepted. Without `from` the list stays empty, which means any
            // state.
            for (const Node& name : from->isSequence() ? from->items : std::vector{*from})
                transition.from.push_back(stateAt(name));
        }
        if (const Node* const when = node.Find("when")) {
            transition.conditions = ReadConditions(*when);
        } else {
            // Without conditions the transition waits until the state has played through once.
            // With `when` alone there is no such wait, and an explicit `exitTime` applies in both
            // cases, on top of any conditions.
            transition.exitTime = 1;
        }
        if (const Node* const exitTime = node.Find("exitTime")) transition.exitTime = exitTime->AsFloat();
        if (const Node* const fade = node.Find("fade")) transition.fade = fade->AsFloat();
        return transition;
    }

    /// "speed > 0.1 and not jumping"
    std::vector<Condition> ReadConditions(const Node& node) const {
        // The spaces keep a name such as "landing" in one piece.
        constexpr std::string_view separator = " and ";
        std::vector<Condition> conditions;
        for (std::string_view rest = node.AsText();;) {
            const size_t end = rest.find(separator);
            // For the last condition `end` is `npos`, and the substring takes all that is left.
            conditions.push_back(ReadCondition(Trim(rest.substr(0, end)), node));
            if (end == rest.npos) return conditions;
            rest.remove_prefix(end + separator.size());
        }
    }

    Condition ReadCondition(std::string_view text, const Node& node) const {
        using enum Condition::Test;
        const auto parameter = [&](std::string_view name) {
            return IndexOf(parameters_, "parameter", Trim(name), node);
        };
        // The two-character signs come first. Otherwise "speed >= 2" would match ">" and leave "=
        // 2", which is not a number.
        constexpr std::pair<std::string_view, Condition::Test> signs[] = {
            {"<=", AtMost}, {">=", AtLeast}, {"==", Equal}, {"!=", Unequal}, {"<", Less}, {">", Greater}};
        for (const auto& [sign, test] : signs) {
            const size_t place = text.find(sign);
            if (place == text.npos) continue;
            return {parameter(text.substr(0, place)), test, ToNumber(text.substr(place + sign.size()), node)};
        }
        constexpr std::string_view negation = "not ";
        // A bare name holds for any value but 0, and "not" turns that round. This suits triggers
        // and truth values, and works for numbers too.
        if (text.starts_with(negation)) return {parameter(text.substr(negation.size())), Equal, 0};
        return {parameter(text), Unequal, 0};
    }

    const std::vector<Parameter>& parameters_;
    Reader& reader_;
};

}  // namespace

bool AnimatorController::Condition::HoldsFor(float value) const {
    switch (test) {
        case Test::AtMost: return value <= threshold;
        case Test::AtLeast: return value >= threshold;
        case Test::Equal: return value == threshold;
        // This is the one test that a NaN value passes.
        case Test::Unequal: return value != threshold;
        case Test::Less: return value < threshold;
        case Test::Greater: return value > threshold;
    }
    return false;
}

Ref<AnimatorController> AnimatorController::ReadAsset(const Node& node, Reader& reader) {
    node.AllowKeys({"parameters", "states", "transitions", "layers"});
    Ref<AnimatorController> controller = New<AnimatorController>();
    if (const Node* const parameters = node.Find("parameters")) {
        for (const Node& entry : parameters->AsMap()) controller->parameters.push_back(ReadParameter(entry));
    }

    // The parameters are complete at this point, so the indexes handed out refer to the final
    // list.
    const LayerReader layerReader(controller->parameters, reader);
    // The first layer takes no `weight`, in line with `Animator::SetLayerWeight`, which leaves
    // layer 0 alone.
    controller->layers.push_back(layerReader.ReadLayer(node));
    if (const Node* const layers = node.Find("layers")) {
        for (const Node& entry : layers->AsMap()) {
            entry.AllowKeys({"weight", "states", "transitions"});
            // The reference is used only until the next layer is added, which may move the
            // vector's contents.
            Layer& layer = controller->layers.emplace_back(layerReader.ReadLayer(entry));
            layer.name = entry.key;
            if (const Node* const weight = entry.Find("weight")) layer.weight = Mathf::Clamp01(weight->AsFloat());
        }
    }
    return controller;
}

}  // namespace orvenfold
