#pragma once

#include "game/common/tag_zone.h"

namespace orvenfold {

class EnvironmentSettingsPanel;
class MainMenuOptions;
class WeatherController;

// Shelters from fog and weather, and zones that decide where the player resumes.

/// Lifts the fog while the player is inside. Every entry saves the strength that it finds, even its own 0.
class TagFlag2 : public TagZoneWithExit {
public:
    Ref<EnvironmentSettingsPanel> environmentPanel;
    float savedFogStrength = 0;

    REFLECT(TagFlag2, TagZoneWithExit, environmentPanel, savedFogStrength)

private:
    void Entered() override;
    void Left() override;
};

/// Clears the weather. A pass of the weather cycle that begins while the player is inside ends the cycle for good.
class TagActiveCheck : public TagZoneWithExit {
public:
    Ref<WeatherController> weather;

    REFLECT(TagActiveCheck, TagZoneWithExit, weather)

private:
    void Entered() override;
    void Left() override;
};

/// Suspends or resumes the saving of the player's position.
class TagFlag : public TagZone {
public:
    Ref<MainMenuOptions> menu;
    bool value = false;  // true suspends

    REFLECT(TagFlag, TagZone, menu, value)

private:
    void Entered() override;
};

/// A checkpoint: saves a marker's position as the player's.
class TagPositionTrigger : public TagZone {
public:
    Ref<GameObject> marker;
    Ref<MainMenuOptions> menu;

    REFLECT(TagPositionTrigger, TagZone, marker, menu)

private:
    void Entered() override;
};

}  // namespace orvenfold
