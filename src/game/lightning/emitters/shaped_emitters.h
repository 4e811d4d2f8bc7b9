#pragma once

#include "game/lightning/emitters/lightning_spawner.h"

// None of these adds its own position: clear `UseWorldSpace` to have the shape follow the object.

namespace orvenfold {

/// Bolts from a small disc to a large one further along the forward axis.
class ConeLightningEmitter : public LightningSpawner {
public:
    float InnerRadius = 0.1f;  // metres
    float OuterRadius = 4;     // metres
    float Length = 4;          // metres between the discs

    void SpawnBolt(const Shared<BoltParameters>& record) override;

    REFLECT(ConeLightningEmitter, LightningSpawner, InnerRadius, OuterRadius, Length)

private:
    Vector3 RandomPointOnDisc(float radius) const;
};

/// Bolts from within a small ball to the surface of a large one.
class SphereLightningEmitter : public LightningSpawner {
public:
    float InnerRadius = 0.1f;  // metres
    float Radius = 4;          // metres

    void SpawnBolt(const Shared<BoltParameters>& record) override;

    REFLECT(SphereLightningEmitter, LightningSpawner, InnerRadius, Radius)
};

/// Bolts between random points of a box.
class FieldLightningEmitter : public LightningSpawner {
public:
    float MinimumLength = 0.01f;  // metres; a box too small for it gives shorter bolts
    Bounds FieldBounds;
    Ref<Light> FieldLight;  // optional; flickers in the middle from the first bolt on, and never goes off again

    void SpawnBolt(const Shared<BoltParameters>& record) override;

    REFLECT(FieldLightningEmitter, LightningSpawner, MinimumLength, minimumLengthSquared, FieldBounds, FieldLight)

private:
    void Start();
    void Update();
    Vector3 RandomPointInField() const;

    float minimumLengthSquared = 0;
};

}  // namespace orvenfold
