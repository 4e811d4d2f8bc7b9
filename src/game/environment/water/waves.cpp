/*
 * Scrolls the waves of water materials and switches vertex displacement through shader keywords.
 * Each frame `WaveScroller::Update` works out an offset, writes it to the shared material and
 * hands it to the `WavesScrolled` hook, where `MatrixScrollWater` turns it into two matrices. The
 * offset comes from the clock and not from the last frame, so nothing is kept between frames.
 */
#include "game/environment/water/waves.h"

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "game/environment/water/water_names.h"

namespace orvenfold {

REGISTER(WaveScroller, ScrollingWater, MatrixScrollWater, DisplacementSwitch, DisplacementToggle, DisplacementToggle2,
         WaterMarker, WaterMarker2)

Ref<Material> SurfaceMaterialOf(const Component& water) {
    const Ref<Renderer> renderer = water.GetComponent<Renderer>();
    return renderer ? renderer->sharedMaterial() : nullptr;
}

void SetWaveMatrices(Material& material, Vector4 offset, Vector3 firstScale, Vector3 secondScale) {
    material.SetMatrix(waveMatrixName1, Matrix4x4::TRS({offset.x, offset.y, 0}, Quaternion::identity, firstScale));
    material.SetMatrix(waveMatrixName2, Matrix4x4::TRS({offset.z, offset.w, 0}, Quaternion::identity, secondScale));
}

void SetKeyword(std::string_view keyword, bool on) {
    on ? Shader::EnableKeyword(keyword) : Shader::DisableKeyword(keyword);
}

void ChooseKeyword(bool first, std::string_view firstKeyword, std::string_view secondKeyword) {
    Shader::EnableKeyword(first ? firstKeyword : secondKeyword);
    Shader::DisableKeyword(first ? secondKeyword : firstKeyword);
}

void WaveScroller::Update() {
    const Ref<Material> material = SurfaceMaterialOf(*this);
    if (!material) return;

    const float scale = material->GetFloat(waveScaleName);
    // A speed of 9 at a scale of 0.05 gives 9 * 0.05 * 100 / 20 = 2.25 after 100 seconds, which
    // the loop below wraps to 0.25.
    Vector4 offset = material->GetVector(waveSpeedName) * (scale * (Time::time() / waveTimeUnit));
    for (int i = 0; i < 4; ++i) offset[i] = Mathf::Repeat(offset[i], 1);
    material->SetVector(waveOffsetName, offset);
    WavesScrolled(*material, offset, scale);
}

void MatrixScrollWater::WavesScrolled(Material& material, Vector4 offset, float scale) const {
    // A wave scale of 0.05 gives a size of 20 here, and 20 * 0.45 = 9 for the second matrix.
    const Vector3 size{1 / scale, 1 / scale, 1};
    SetWaveMatrices(material, offset, size, size * 0.45f);
}

void DisplacementSwitch::Displace(bool on) { ChooseKeyword(on, displacementOnKeyword, displacementOffKeyword); }

MeshSnapshot::MeshSnapshot(const Ref<Mesh>& mesh)
    : sourceMesh(mesh), vertexCopy(mesh->vertices()), normalCopy(mesh->normals()) {}

void MeshSnapshot::writeBack() const {
    sourceMesh->SetVertices(vertexCopy);
    sourceMesh->SetNormals(normalCopy);
}

}  // namespace orvenfold
