#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Material;
class Mesh;

/// Wave speeds are metres in this many seconds.
inline constexpr float waveTimeUnit = 20;

/// The shared material of the renderer beside a component; unset when either is missing.
Ref<Material> SurfaceMaterialOf(const Component& water);
void SetWaveMatrices(Material& material, Vector4 offset, Vector3 firstScale, Vector3 secondScale);
/// For all materials at once.
void SetKeyword(std::string_view keyword, bool on);
/// Switches the first keyword on and then the second off, or the second on and then the first off.
void ChooseKeyword(bool first, std::string_view firstKeyword, std::string_view secondKeyword);

/// Scrolls the waves of a water material that mirrors nothing.
class WaveScroller : public MonoBehaviour {
    REFLECT(WaveScroller, MonoBehaviour)

protected:
    WaveScroller() = default;

    void Update();

private:
    virtual void WavesScrolled(Material&, Vector4 /*offset*/, float /*scale*/) const {}
};

class ScrollingWater : public WaveScroller {
    REFLECT(ScrollingWater, WaveScroller)
};

/// Also hands its waves to the shader as two matrices, which a wave scale of 0 makes infinite.
class MatrixScrollWater : public WaveScroller {
    REFLECT(MatrixScrollWater, WaveScroller)

private:
    void WavesScrolled(Material& material, Vector4 offset, float scale) const override;
};

/// Lets the water's vertices rise and fall while it is enabled.
class DisplacementSwitch : public MonoBehaviour {
    REFLECT(DisplacementSwitch, MonoBehaviour)

protected:
    DisplacementSwitch() = default;

    void OnEnable() { Displace(true); }
    void OnDisable() { Displace(false); }
    static void Displace(bool on);
};

/// Also speaks when it is loaded disabled.
class DisplacementToggle : public DisplacementSwitch {
    REFLECT(DisplacementToggle, DisplacementSwitch)

private:
    void Awake() { Displace(enabled()); }
};

class DisplacementToggle2 : public DisplacementSwitch {
    REFLECT(DisplacementToggle2, DisplacementSwitch)
};

/// Only marks its object as water, and so does its twin.
class WaterMarker : public MonoBehaviour {
    REFLECT(WaterMarker, MonoBehaviour)
};

class WaterMarker2 : public MonoBehaviour {
    REFLECT(WaterMarker2, MonoBehaviour)
};

/// Copies of a mesh's vertices and normals, to change and write back.
struct MeshSnapshot {
    Ref<Mesh> sourceMesh;
    List<Vector3> vertexCopy, normalCopy;

    explicit MeshSnapshot(const Ref<Mesh>& mesh);

    void writeBack() const;

    RECORD(MeshSnapshot, sourceMesh, vertexCopy, normalCopy)
};

struct MeshSnapshot2 : MeshSnapshot {
    using MeshSnapshot::MeshSnapshot;
};

}  // namespace orvenfold
