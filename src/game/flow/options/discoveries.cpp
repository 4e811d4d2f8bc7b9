/*
 * Saves a discovery in PlayerPrefs and raises the menu's matching flag when the player's collider
 * enters a trigger. OnTriggerEnter filters by tag and calls the subclass's Discover, which uses
 * Record or, for discovery 10, ApplyDiscovery10. The menu's ReloadUnlockFlags shares the
 * quickening functions, so a saved discovery gives the same strike values as a fresh one.
 */
#include "game/flow/options/discoveries.h"

#include "engine/physics/collider.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/overlay/gui_text.h"
#include "game/common/tags.h"
#include "game/player/avatar/player_avatar_controller.h"

namespace orvenfold {

REGISTER(DiscoveryTrigger, PrefsFlagTrigger, PrefsFlagTrigger2, PrefsFlagTrigger3, PrefsFlagTrigger4, PrefsFlagTrigger5,
         PrefsFlagTrigger6, PrefsFlagTrigger7, PrefsFlagTrigger8, ExtrasGrantedLabel)

void QuickenRangedStrike(PlayerAvatarController& avatar) {
    avatar.rangedWindUp = 0;
    avatar.rangedWindow = 0.25f;
}

void QuickenMeleeStrike(PlayerAvatarController& avatar) { avatar.meleeHalfDuration = 0.2f; }

void DiscoveryTrigger::OnTriggerEnter(const Ref<Collider>& other) {
    if (other->CompareTag(playerTag)) Discover();
}

// The flag comes as a member pointer, so a subclass must pass a key and a flag of the same number.
void DiscoveryTrigger::Record(std::string_view key, bool MainMenuOptions::*found) {
    PlayerPrefs::SetInt(key, 1);
    (*menu).*found = true;
}

void PrefsFlagTrigger3::Discover() {
    Record(discoveryKey12, &MainMenuOptions::found12);
    QuickenMeleeStrike(*avatar);
}

void PrefsFlagTrigger4::Discover() {
    Record(discoveryKey11, &MainMenuOptions::found11);
    QuickenRangedStrike(*avatar);
}

// ReloadUnlockFlags also calls this when the key is already saved, so it must stay harmless to
// repeat.
void PrefsFlagTrigger8::ApplyDiscovery10() {
    menu->found10 = true;
    PlayerPrefs::SetInt(discoveryKey10, 1);
    for (const auto& object : activatedObjects) object->SetActive(true);
}

void ExtrasGrantedLabel::Start() {
    if (PlayerPrefs::GetInt(extrasGrantedKey) == 1) label->text = extrasGrantedText;
}

}  // namespace orvenfold
