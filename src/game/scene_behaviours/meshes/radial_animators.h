#pragma once

#include "engine/engine.h"

namespace orvenfold {

class RadialFanMesh;
class SectorMeshBuilder;

/// Makes a fan breathe between nothing and what it started with, once in 2π seconds.
class SinePulseWriter : public MonoBehaviour {
public:
    Ref<RadialFanMesh> fan;
    bool pulseSegments = false;  // in place of the radius

    float baseRadius = 50;
    int baseSegments = 60;

    REFLECT(SinePulseWriter, MonoBehaviour, fan, pulseSegments, baseRadius, baseSegments)

private:
    void Start();
    void Update();
};

/// Sweeps the end of a ring's arc round, again and again.
class AngleSweepWriter : public MonoBehaviour {
public:
    Ref<SectorMeshBuilder> ring;
    bool sweepStart = false;  // moves the start instead
    bool mirror = false;      // moves both ends, to the bottom and back

    float angle = 0;

    REFLECT(AngleSweepWriter, MonoBehaviour, ring, sweepStart, mirror, angle)

private:
    void Update();
};

}  // namespace orvenfold
