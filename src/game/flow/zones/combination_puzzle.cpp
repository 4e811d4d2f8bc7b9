/*
 * Runs a puzzle of dials that must all show the same option. An entry turns the linked dials and
 * then the zone's own; each turn ends in CheckCombination, which reads every dial's selectedIndex
 * and switches the reveal objects on a match.
 */
#include "game/flow/zones/combination_puzzle.h"

#include "game/common/own_sound.h"
#include "game/common/set_all_active.h"

namespace orvenfold {

REGISTER(TagActivateWithSound, CombinationCheck)

void TagActivateWithSound::Start() {
    if (hideOnStart) gameObject()->SetActive(false);
    options[selectedIndex]->SetActive(true);
}

void TagActivateWithSound::Entered() {
    // Calls AdvanceSelection and not Entered, so the links of a linked dial are not followed.
    for (const auto& selector : linkedSelectors) selector->AdvanceSelection();
    AdvanceSelection();
}

void TagActivateWithSound::AdvanceSelection() {
    // With 4 options and a step of 1, index 3 goes back to 0.
    selectedIndex = Remainder(selectedIndex + step, options.size());
    RefreshSelection();
    PlayOwnSound(*this);
    combinationCheck->CheckCombination();
}

void TagActivateWithSound::HideOptions() { SetAllActive(options, false); }

void TagActivateWithSound::RefreshSelection() {
    HideOptions();
    options[selectedIndex]->SetActive(true);
}

Routine CombinationCheck::PresetSelectors() {
    // Gives the dials time to run their own Start, which shows the option they begin with.
    co_await WaitForSeconds(0.5f);
    if (!presetSolved) co_return;
    for (const auto& selector : selectors) {
        selector->selectedIndex = targetIndex;
        selector->RefreshSelection();
        selector->gameObject()->SetActive(false);
    }
}

void CombinationCheck::CheckCombination() {
    if (presetSolved) return;
    allMatch = true;
    for (int i = 0; i < selectors.size(); ++i) {
        selectorIndices[i] = selectors[i]->selectedIndex;
        // Goes on after a mismatch, so that every dial's index is recorded.
        if (selectorIndices[i] != targetIndex) allMatch = false;
    }
    if (allMatch) SetAllActive(revealObjects, revealActive);
}

}  // namespace orvenfold
