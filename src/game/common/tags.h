#pragma once

#include <string_view>

namespace orvenfold {

// The tags that more than one area of the game tests.
inline constexpr std::string_view playerTag = "Player";
inline constexpr std::string_view weaponTag = "Weapon";              // the player's
inline constexpr std::string_view secondWeaponTag = "SecondWeapon";  // the player's
inline constexpr std::string_view enemyWeaponTag = "EnemyWeapon";    // what hurts the player
inline constexpr std::string_view firstTargetTag = "FirstTarget";
inline constexpr std::string_view secondTargetTag = "SecondTarget";
inline constexpr std::string_view levelTag = "Level";
inline constexpr std::string_view waypointTag = "Waypoint";
inline constexpr std::string_view releaseTag = "Release";
inline constexpr std::string_view respawnTag = "Respawn";
inline constexpr std::string_view spawnedObjectTag = "SpawnedObject";
inline constexpr std::string_view retagEnterTag = "SpawnGroup";
inline constexpr std::string_view greetingHideTag = "GreetingHide";
inline constexpr std::string_view arrivalTag = "Arrival";

/// The object at which several controls place their character when they start.
inline constexpr std::string_view spawnPointName = "SpawnPoint";

}  // namespace orvenfold
