/*
 * Lets a step name itself as the director's current one, and switches objects by whether the
 * current step lies in a range.
 */
#include "game/flow/scenario/scenario_step.h"

#include "game/flow/scenario/scenario_director.h"

namespace orvenfold {

REGISTER(ScenarioStep, StepRangeActivator)

void ScenarioStep::RegisterActiveStep() {
    if (director && director->useActiveStep) director->currentStep = this;
}

void StepRangeActivator::RefreshRange() {
    if (toStep) toIndex = toStep->stepIndex;
    if (fromStep) fromIndex = fromStep->stepIndex;
    if (director) currentStep = director->currentStepIndex;

    // From 2 to 5 covers steps 3 and 4; there hideInside turns the objects off, and without it
    // they turn on.
    const bool inside = fromIndex < currentStep && currentStep < toIndex;
    if (!inside && !applyOutside) return;
    for (const Ref<GameObject>& object : objects) object->SetActive(inside != hideInside);
}

}  // namespace orvenfold
