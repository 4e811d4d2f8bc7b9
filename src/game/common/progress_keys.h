#pragma once

#include <array>
#include <string>
#include <string_view>

// Everything that the game remembers between runs: keys of `PlayerPrefs`. A value is written at the moment of its
// event. All are integers but `controlSizeKey`; a flag is set when it is exactly 1; a key that was never written reads
// as 0.

namespace orvenfold {

// ---- Story worlds. Each has a prefix of its own.

inline constexpr std::string_view stageKeySuffix = ".stage";
inline constexpr std::string_view highestStageKeySuffix = ".highestStage";

/// The index of the step at which the world resumes.
inline std::string resumeStepKey(std::string_view worldKeyPrefix) { return std::string(worldKeyPrefix); }
inline std::string currentStageKey(std::string_view worldKeyPrefix) {
    return std::string(worldKeyPrefix).append(stageKeySuffix);
}
/// Never lowered.
inline std::string highestStageKey(std::string_view worldKeyPrefix) {
    return std::string(worldKeyPrefix).append(highestStageKeySuffix);
}

/// The chosen world's place on the carousel.
inline constexpr std::string_view savedWorldKey = "savedWorld";
/// Not 0: the story places the player. 0: the saved position does. It decides only while no world is saved.
inline constexpr std::string_view resumeFlagKey = "resumeFlag";
inline constexpr std::string_view unlockAllKey = "unlockAll";

// ---- Level scenes

inline constexpr std::string_view highestLevelKey = "highestLevel";
inline constexpr std::string_view currentLevelKey = "currentLevel";
inline constexpr std::string_view modelStateKey = "modelState";
inline constexpr std::string_view modelToggleKeyA = "modelToggleA";
inline constexpr std::string_view modelToggleKeyB = "modelToggleB";

// ---- Discoveries. Only erasing all progress clears them.

inline constexpr std::string_view discoveryKey1 = "discovery1";
inline constexpr std::string_view discoveryKey2 = "discovery2";
inline constexpr std::string_view discoveryKey3 = "discovery3";
inline constexpr std::string_view discoveryKey4 = "discovery4";
inline constexpr std::string_view discoveryKey5 = "discovery5";
inline constexpr std::string_view discoveryKey6 = "discovery6";
inline constexpr std::string_view discoveryKey7 = "discovery7";
inline constexpr std::string_view discoveryKey8 = "discovery8";
inline constexpr std::string_view discoveryKey9 = "discovery9";
inline constexpr std::string_view discoveryKey10 = "discovery10";
inline constexpr std::string_view discoveryKey11 = "discovery11";
inline constexpr std::string_view discoveryKey12 = "discovery12";
inline constexpr std::string_view discoveryKey13 = "discovery13";
inline constexpr std::array discoveryKeys{discoveryKey1,  discoveryKey2,  discoveryKey3, discoveryKey4, discoveryKey5,
                                          discoveryKey6,  discoveryKey7,  discoveryKey8, discoveryKey9, discoveryKey10,
                                          discoveryKey11, discoveryKey12, discoveryKey13};
inline constexpr std::string_view extrasGrantedKey = "extrasGranted";

// ---- Options, position and HUD

/// Whole metres. An x of 0 counts as no saved position.
inline constexpr std::string_view savedPositionXKey = "savedPosition.x";
inline constexpr std::string_view savedPositionYKey = "savedPosition.y";
inline constexpr std::string_view savedPositionZKey = "savedPosition.z";

/// A float: the size factor of the on-screen controls.
inline constexpr std::string_view controlSizeKey = "controlSize";

// These two are written and never read.
inline constexpr std::string_view twoWayOptionKey = "twoWayOption";
inline constexpr std::string_view gameStartKey = "gameStart";

/// The first-use hint of each fly form has been shown.
inline constexpr std::string_view hintShownKey1 = "hintShown1";
inline constexpr std::string_view hintShownKey2 = "hintShown2";
inline constexpr std::string_view hintShownKey3 = "hintShown3";

/// Followed by the name of a control that the player has moved.
inline constexpr std::string_view hudPositionXKeyPrefix = "hudX.";
inline constexpr std::string_view hudPositionYKeyPrefix = "hudY.";

/// The running number in the names of photographs.
inline constexpr std::string_view photoCounterKey = "photoCounter";

}  // namespace orvenfold
