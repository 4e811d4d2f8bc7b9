/*
 * Runs each layer of a controller as a list of visits to states, whose weights add up to about 1.
 * Every frame a layer may take one transition, then its fade shifts weight to the newest visit,
 * and then all its visits are sampled into the rig. Parameters are copied from the controller, so
 * their values belong to this component, and all layers share them. Public calls go through
 * `Prepare` first, so they work before the first frame and after a change of controller.
 */
#include "engine/animation/animator.h"

#include "engine/core/text.h"
#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(Animator)

namespace {

using Parameter = AnimatorController::Parameter;

bool NamesState(std::string_view text, std::string_view layerName, std::string_view stateName) {
    if (text == stateName) return true;
    // The exact length rules out partial matches and makes the index of the dot valid.
    return text.size() == layerName.size() + 1 + stateName.size() && text.starts_with(layerName) &&
           text[layerName.size()] == '.' && text.ends_with(stateName);
}

/// The two clips of a state on either side of its blend value, and how far the value is toward the second.
struct Mix {
    const AnimationClip& lower;
    const AnimationClip& upper;
    float share;
};

// Needs at least one motion, with rising thresholds. For thresholds 0, 2 and 6, a value of 3 lies
// between the second and third motions with a share of 0.25. Below the first threshold both sides
// are the first motion. The search leaves out the last motion, so a value above them all still
// gets a valid pair.
Mix MixAt(const std::vector<AnimatorController::Motion>& motions, float value) {
    const auto upper =
        std::find_if(motions.begin(), motions.end() - 1, [&](const auto& motion) { return motion.threshold >= value; });
    const auto lower = upper == motions.begin() ? upper : upper - 1;
    return {*lower->clip, *upper->clip,
            std::isnan(value) ? 0 : Mathf::InverseLerp(lower->threshold, upper->threshold, value)};
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    return !name.empty() && NamesState(stateName, layerName, name);
}

void Animator::Reset() {
    prepared_ = nullptr;
    parameters_.clear();
    layers_.clear();
}

void Animator::Prepare() {
    // While the controller is the same, parameter values and running states are kept. The layers
    // hold pointers into the controller, so they are also rebuilt when it has been destroyed.
    if (controller.id() == prepared_.id() && !prepared_.wasDestroyed()) return;
    Reset();
    if (!controller) return;
    prepared_ = controller;
    parameters_ = controller->parameters;
    for (const AnimatorController::Layer& layer : controller->layers) layers_.push_back({&layer, layer.weight});
}

void Animator::WarnOfMissing(std::string_view what) const {
    if (controller) Debug::LogWarning(Format("the controller '{}' has no {}", controller->name, what), this);
}

float Animator::GetFloat(std::string_view name) {
    Prepare();
    const auto parameter = std::ranges::find(parameters_, name, &Parameter::name);
    return parameter == parameters_.end() ? 0 : parameter->value;
}

void Animator::SetFloat(std::string_view name, float value) {
    Prepare();
    const auto parameter = std::ranges::find(parameters_, name, &Parameter::name);
    if (parameter != parameters_.end()) {
        parameter->value = value;
        return;
    }
    // An unknown parameter goes at the end, so the indexes that conditions and blends hold stay
    // right. It is found on the next call, so the warning comes once.
    parameters_.push_back({std::string(name), value});
    WarnOfMissing(Format("parameter '{}'", name));
}

void Animator::Play(std::string_view stateName, int layerIndex) {
    Prepare();
    for (int index = 0; index < std::ssize(layers_); ++index) {
        if (layerIndex >= 0 && index != layerIndex) continue;
        RunningLayer& layer = layers_[index];
        for (int state = 0; state < std::ssize(layer.machine->states); ++state) {
            if (!NamesState(stateName, layer.machine->name, layer.machine->states[state].name)) continue;
            // The newest visit decides whether the layer is in the state already, so a state that
            // is only fading out is entered again from its start.
            if (layer.visits.back().state != state) layer.Enter(state, 0);
            return;
        }
    }
    WarnOfMissing(Format("state '{}'", stateName));
}

Animator::RunningLayer* Animator::FindLayer(int index) {
    Prepare();
    if (index >= 0 && index < std::ssize(layers_)) return &layers_[index];
    WarnOfMissing(Format("layer {}", index));
    return nullptr;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) {
    const RunningLayer* const layer = FindLayer(layerIndex);
    if (!layer) return {};
    const Visit& visit = layer->visits.front();
    return {layer->machine->name, layer->machine->states[visit.state].name, visit.normalizedTime};
}

float Animator::GetLayerWeight(int layerIndex) {
    const RunningLayer* const layer = FindLayer(layerIndex);
    return layer ? layer->weight : 0;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    RunningLayer* const layer = FindLayer(layerIndex);
    // Layer 0 silently keeps its weight.
    if (layer && layerIndex > 0) layer->weight = Mathf::Clamp01(weight);
}

void Animator::Advance(float deltaTime) {
    Prepare();
    deltaTime *= speed;
    for (RunningLayer& layer : layers_) {
        TakeTransition(layer);
        // Playing backward still fades forward, and a speed of 0 holds fades as well as clips.
        layer.Fade(Mathf::Abs(deltaTime));
        for (Visit& visit : layer.visits) {
            // Only the state being entered sends events, so a fade does not call the operations of
            // both states.
            const bool sendsEvents = &visit == &layer.visits.back() && layer.weight > 0;
            PlayVisit(visit, layer.machine->states[visit.state], deltaTime, visit.weight * layer.weight, sendsEvents);
        }
        rig_.FinishLayer();
    }
    rig_.Apply();
}

bool Animator::IsOpen(const Transition& transition, const Visit& visit) const {
    // The absolute value lets a state that plays backward reach its exit time too.
    if (transition.exitTime && Mathf::Abs(visit.normalizedTime) < *transition.exitTime) return false;
    bool triggered = false;
    for (const AnimatorController::Condition& condition : transition.conditions) {
        const Parameter& parameter = parameters_[condition.parameter];
        if (!condition.HoldsFor(parameter.value)) return false;
        triggered |= parameter.isTrigger && parameter.value != 0;
    }
    // A lasting condition would restart the state in every frame, so only a trigger leads from any state to itself.
    if (transition.from.empty()) return triggered || transition.to != visit.state;
    return std::ranges::count(transition.from, visit.state) > 0;
}

void Animator::TakeTransition(RunningLayer& layer) {
    for (const Transition& transition : layer.machine->transitions) {
        if (!IsOpen(transition, layer.visits.back())) continue;
        for (const AnimatorController::Condition& condition : transition.conditions) {
            // Triggers are used up only once the whole transition is open. Later layers in the
            // same frame no longer see them set.
            if (Parameter& parameter = parameters_[condition.parameter]; parameter.isTrigger) parameter.value = 0;
        }
        return layer.Enter(transition.to, transition.fade);
    }
}

void Animator::PlayVisit(Visit& visit, const AnimatorController::State& state, float deltaTime, float weight,
                         bool sendsEvents) {
    const float from = visit.normalizedTime;
    if (state.motions.empty()) {
        // Without clips a state counts as 1 second long, so exit times still work.
        visit.normalizedTime += deltaTime * state.speed;
        return;
    }

    // The clips of a blend keep in step, at a pace between their own.
    const auto [lower, upper, share] =
        MixAt(state.motions, state.blendParameter ? parameters_[*state.blendParameter].value : 0);
    // Clips of 1 and 2 seconds at a share of 0.5 advance by 1/1.5 a second. The shared normalized
    // time is scaled by each clip's own length below, which keeps them at the same point of their
    // cycles.
    const float to = visit.normalizedTime += deltaTime * state.speed / Mathf::Lerp(lower.length, upper.length, share);
    if (weight * (1 - share) > 0) Sample(lower, lower.wrapMode, to * lower.length, weight * (1 - share));
    if (weight * share > 0) Sample(upper, upper.wrapMode, to * upper.length, weight * share);

    const AnimationClip& leading = share < 0.5f ? lower : upper;
    if (sendsEvents) PassEvents(leading, leading.wrapMode, from * leading.length, to * leading.length);
}

void Animator::RunningLayer::Enter(int state, float fadeSeconds) {
    fade = fadeSeconds;
    // A fade of 0 clears the list, and the new visit then starts at full weight. Otherwise the
    // visits under way keep their weights and fade out together, except those that never gained
    // any.
    std::erase_if(visits, [&](const Visit& visit) { return !(fade > 0) || visit.weight == 0; });
    visits.push_back({.state = state, .weight = visits.empty() ? 1.0f : 0.0f});
}

void Animator::RunningLayer::Fade(float deltaTime) {
    if (visits.size() == 1 || !(deltaTime > 0)) return;
    float& arriving = visits.back().weight;
    const float before = std::exchange(arriving, Mathf::MoveTowards(arriving, 1, deltaTime / fade));
    // Scales the leaving visits to fill what the arriving one leaves. If it goes from 0.25 to 0.5,
    // the others are multiplied by 0.5/0.75, and their total falls from 0.75 to 0.5. The divisor
    // is not 0, because a visit that reaches 1 ends the fade below.
    const float kept = (1 - arriving) / (1 - before);
    const auto last = visits.end() - 1;
    std::for_each(visits.begin(), last, [&](Visit& visit) { visit.weight *= kept; });

    constexpr float unseen = 1e-4f;
    visits.erase(std::remove_if(visits.begin(), last, [](const Visit& visit) { return visit.weight < unseen; }), last);
    if (visits.size() == 1) visits.back().weight = 1;
}

}  // namespace orvenfold
