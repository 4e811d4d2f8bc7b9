#pragma once

#include "game/flow/options/main_menu_options.h"

namespace orvenfold {

class Collider;

inline constexpr std::string_view extrasGrantedText = "Extras granted";

// What discoveries 11 and 12 do for the player.
void QuickenRangedStrike(PlayerAvatarController& avatar);
void QuickenMeleeStrike(PlayerAvatarController& avatar);

/// A place that records a discovery whenever the player enters it. The menu's overlays follow only later.
class DiscoveryTrigger : public MonoBehaviour {
public:
    Ref<MainMenuOptions> menu;

    REFLECT(DiscoveryTrigger, MonoBehaviour, menu)

protected:
    DiscoveryTrigger() = default;

    void OnTriggerEnter(const Ref<Collider>& other);
    void Record(std::string_view key, bool MainMenuOptions::*found);

private:
    virtual void Discover() = 0;
};

// Each records its own discovery, and does no more.

class PrefsFlagTrigger : public DiscoveryTrigger {
    void Discover() override { Record(discoveryKey6, &MainMenuOptions::found6); }
    REFLECT(PrefsFlagTrigger, DiscoveryTrigger)
};

class PrefsFlagTrigger2 : public DiscoveryTrigger {
    void Discover() override { Record(discoveryKey7, &MainMenuOptions::found7); }
    REFLECT(PrefsFlagTrigger2, DiscoveryTrigger)
};

class PrefsFlagTrigger5 : public DiscoveryTrigger {
    void Discover() override { Record(discoveryKey1, &MainMenuOptions::found1); }
    REFLECT(PrefsFlagTrigger5, DiscoveryTrigger)
};

class PrefsFlagTrigger6 : public DiscoveryTrigger {
    void Discover() override { Record(discoveryKey8, &MainMenuOptions::found8); }
    REFLECT(PrefsFlagTrigger6, DiscoveryTrigger)
};

class PrefsFlagTrigger7 : public DiscoveryTrigger {
    void Discover() override { Record(discoveryKey9, &MainMenuOptions::found9); }
    REFLECT(PrefsFlagTrigger7, DiscoveryTrigger)
};

/// Discovery 12, which quickens the melee strike.
class PrefsFlagTrigger3 : public DiscoveryTrigger {
public:
    Ref<PlayerAvatarController> avatar;

    REFLECT(PrefsFlagTrigger3, DiscoveryTrigger, avatar)

private:
    void Discover() override;
};

/// Discovery 11, which quickens the ranged strike.
class PrefsFlagTrigger4 : public DiscoveryTrigger {
public:
    Ref<PlayerAvatarController> avatar;

    REFLECT(PrefsFlagTrigger4, DiscoveryTrigger, avatar)

private:
    void Discover() override;
};

/// Discovery 10, which brings objects into the world. The menu applies it again in later sessions.
class PrefsFlagTrigger8 : public DiscoveryTrigger {
public:
    List<Ref<GameObject>> activatedObjects;  // listed before the shared `menu`

    void ApplyDiscovery10();

    REFLECT(PrefsFlagTrigger8, DiscoveryTrigger, activatedObjects, menu, ApplyDiscovery10)

private:
    void Discover() override { ApplyDiscovery10(); }
};

/// Rewrites a label as it starts, if the extras have been granted.
class ExtrasGrantedLabel : public MonoBehaviour {
public:
    Ref<GUIText> label;

    REFLECT(ExtrasGrantedLabel, MonoBehaviour, label)

private:
    void Start();
};

}  // namespace orvenfold
