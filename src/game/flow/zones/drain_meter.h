#pragma once

#include "engine/engine.h"

namespace orvenfold {

class AudioSource;
class CanvasGroup;
class PlayerAvatarController;
class SectorMeshBuilder;

/// A ring that fills while it is rising. Once full it drains the avatar's energy, until the avatar succumbs.
class DrainMeter : public MonoBehaviour {
public:
    Ref<PlayerAvatarController> avatar;
    Ref<SectorMeshBuilder> ringA;  // taken at start
    Ref<GameObject> ringAObject;   // the ring that fills
    Ref<GameObject> ringBObject;   // shown while it is full
    Ref<SectorMeshBuilder> ringB;  // taken at start
    float fillStep = 1;            // degrees a frame
    float drainRate = 0.2f;        // degrees of the avatar's ring a frame
    bool meterRising = false, meterFull = false;
    Ref<AudioSource> sound;      // optional; silent while it is full
    Ref<GameObject> fullMarker;  // shown while it is full

    void UpdateMeter();
    /// Defeats or spares the avatar, refills its energy and puts the meter away, empty.
    void ResetMeter();

    REFLECT(DrainMeter, MonoBehaviour, avatar, ringA, ringAObject, ringBObject, ringB, fillStep, drainRate, meterRising,
            meterFull, sound, fullMarker, ResetMeter)

private:
    void Start();
    void Update() { UpdateMeter(); }

    void Drain();
};

/// Shows a meter and makes it rise while the player is inside.
class MeterFillZone : public MonoBehaviour {
public:
    Ref<CanvasGroup> panelGroup;  // optional; cleared on entry
    Ref<GameObject> meterObject;  // carries a `DrainMeter` and a `SectorMeshBuilder`
    int arcSteps = 50;            // each entry also adds this part of the ring, in whole degrees

    void OnPlayerEnterMeter(const Ref<Collider>& other);
    void OnPlayerExitMeter(const Ref<Collider>& other);
    /// Unless the meter is rising again by then.
    Routine HideMeterLater();

    REFLECT(MeterFillZone, MonoBehaviour, panelGroup, meterObject, arcSteps, HideMeterLater)

private:
    void OnTriggerEnter(const Ref<Collider>& other) { OnPlayerEnterMeter(other); }
    void OnTriggerExit(const Ref<Collider>& other) { OnPlayerExitMeter(other); }

    DrainMeter& meter() const { return *meterObject->GetComponent<DrainMeter>(); }
};

/// Makes a meter harmful, empty and hidden, or else harmless, full and shown.
class MeterSwitch : public MonoBehaviour {
public:
    Ref<PlayerAvatarController> playerAvatar;
    Ref<DrainMeter> meter;
    Ref<GameObject> extraObject;  // shown with the meter
    Ref<SectorMeshBuilder> meterRing;
    bool drainOn = false;  // the first of the two

    void ApplyMeterMode();

    REFLECT(MeterSwitch, MonoBehaviour, playerAvatar, meter, extraObject, meterRing, drainOn, ApplyMeterMode)
};

}  // namespace orvenfold
