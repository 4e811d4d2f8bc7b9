#pragma once

#include "game/common/tag_zone.h"

namespace orvenfold {

class CombinationCheck;

/// A dial of a combination: a zone that shows its next option each time that the player enters.
class TagActivateWithSound : public TagZone {
public:
    int selectedIndex = 0;
    int step = 1;  // not negative
    List<Ref<GameObject>> options;
    bool hideOnStart = false;
    List<Ref<TagActivateWithSound>> linkedSelectors;  // turn with it, and before it
    Ref<CombinationCheck> combinationCheck;

    void AdvanceSelection();
    void HideOptions();
    void RefreshSelection();

    REFLECT(TagActivateWithSound, TagZone, selectedIndex, step, options, hideOnStart, linkedSelectors, combinationCheck,
            AdvanceSelection, HideOptions, RefreshSelection)

private:
    void Start();
    void Entered() override;
};

/// Switches objects once all its dials show the same, wanted option. It never switches them back.
class CombinationCheck : public MonoBehaviour {
public:
    List<Ref<TagActivateWithSound>> selectors;
    int targetIndex = 0;
    bool allMatch = true;       // by the last check
    List<int> selectorIndices;  // the dials at the last check; the scene gives it an entry for each selector
    List<Ref<GameObject>> revealObjects;
    bool revealActive = true;
    bool presetSolved = false;  // the dials are set and hidden soon after the start, and nothing is checked

    Routine PresetSelectors();
    void CheckCombination();

    REFLECT(CombinationCheck, MonoBehaviour, selectors, targetIndex, allMatch, selectorIndices, revealObjects,
            revealActive, presetSolved, PresetSelectors, CheckCombination)

private:
    Routine Start() { return PresetSelectors(); }
};

}  // namespace orvenfold
