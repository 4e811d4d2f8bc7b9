#include "game/flow/zones/combination_puzzle.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/common/tags.h"

namespace orvenfold {

REGISTER(TagActivateWithSound, CombinationCheck)

void TagActivateWithSound::Start() {
    if (hideOnStart) gameObject()->SetActive(false);
    options[selectedIndex]->SetActive(true);
}

void TagActivateWithSound::OnTriggerEnter(const Ref<Collider>& other) {
    if (!other->CompareTag(playerTag)) return;
    for (const auto& selector : linkedSelectors) selector->AdvanceSelection();
    AdvanceSelection();
}

void TagActivateWithSound::AdvanceSelection() {
    selectedIndex = Remainder(selectedIndex + step, options.size());
    RefreshSelection();
    if (const auto sound = GetComponent<AudioSource>()) sound->Play();
    combinationCheck->CheckCombination();
}

void TagActivateWithSound::HideOptions() {
    for (const auto& option : options) option->SetActive(false);
}

void TagActivateWithSound::RefreshSelection() {
    HideOptions();
    options[selectedIndex]->SetActive(true);
}

Routine CombinationCheck::PresetSelectors() {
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
        if (selectorIndices[i] != targetIndex) allMatch = false;
    }
    if (!allMatch) return;
    for (const auto& object : revealObjects) object->SetActive(revealActive);
}

}  // namespace orvenfold
