/*
 * Moves a story on, or passes it positions, lines and flags, mostly once as the scene starts. The
 * components do not call one another; each works through its own references. Waiting is done in
 * coroutines, while the watch on objects polls in Update and the message waits for a trigger.
 */
#include "game/scene_behaviours/hooks/story_hooks.h"

#include "engine/physics/collider.h"
#include "engine/ui/canvas/text.h"
#include "game/environment/scene_director.h"
#include "game/flow/levels/unlock_registry.h"
#include "game/flow/scenario/scenario_director.h"
#include "game/flow/zones/combination_puzzle.h"

namespace orvenfold {

REGISTER(DelayedActiveCheck, PositionSetters, ParentComponentLookup, PuzzleSolvedMarker, DelayedEnable, DelayedActivate)

Routine DelayedActiveCheck::Start() {
    if (!(delay > 0)) co_return;  // a delay that is not a number is no delay
    // Set before the wait, so that Update neither watches nor advances the story a second time.
    done = true;
    co_await WaitForSeconds(delay);
    director->AdvanceStep();
}

void DelayedActiveCheck::Update() {
    if (done) return;
    const auto someAre = [&](bool active) {
        return std::ranges::any_of(watched,
                                   [&](const Ref<GameObject>& one) { return one && one->activeSelf() == active; });
    };
    // With one of three objects off, this is done only if `anyInactive` is set. A list that is
    // empty or holds nothing but gaps has no active object, so it counts as done at the first
    // check.
    done = !someAre(true) || (anyInactive && someAre(false));
    if (done) director->AdvanceStep();
}

void PositionSetters::Start() {
    if (!manual) place();
}

void PositionSetters::place() {
    if (onlyBeforeAdvance && director->hasAdvanced) return;
    mover->transform()->SetPosition(anchor->transform()->position());
}

void ParentComponentLookup::Start() {
    const Ref<Transform> parent = transform()->parent();
    // A step on the parent replaces the one that was set, which otherwise stays as the fallback.
    if (const Ref<ScenarioStep> parentStep = parent ? parent->GetComponent<ScenarioStep>() : nullptr) step = parentStep;
    if (!step) return;
    step->lines = lines;
    step->lineObjects = lineObjects;
}

void PuzzleSolvedMarker::Start() {
    for (const Ref<CombinationCheck>& puzzle : puzzles) puzzle->presetSolved = true;
}

Routine DelayedEnable::Start() {
    co_await WaitForSeconds(delay);
    (registry->modelToggleB ? objectIfSet : objectIfClear)->SetActive(true);
    SetEnabled(false);
}

// It does not tell the director that a line is showing, so the fade-in may end at once.
void DelayedActivate::OnTriggerEnter(const Ref<Collider>& other) {
    if (other != expectedCollider) return;
    hud->lineText->text.clear();
    hud->textPanel->SetActive(false);
    hud->lineText->text = message;
    hud->textPanel->SetActive(true);
    StartCoroutine(hud->TextFadeIn(0.5f));
}

}  // namespace orvenfold
