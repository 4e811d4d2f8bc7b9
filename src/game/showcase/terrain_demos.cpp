/*
 * Holds three small terrain demos. One starts the generation stages on a key, one puts cubes at
 * geographic points, and one shows a generator's results on a stand and on quads. The cubes rely
 * on a pair of conversions that undo each other, going through map pixels at one fixed zoom. The
 * generator's four displays run in turn at the start, and one that fails returns early without
 * stopping the next.
 */
#include "game/showcase/terrain_demos.h"

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes/primitives.h"
#include "engine/render/texture.h"
#include "game/terrain/model/map_area/terrain_area_map_component.h"
#include "game/terrain/model/tool_records.h"
#include "game/terrain/run/generation_driver.h"
#include "game/terrain/terrain_generator.h"

namespace orvenfold {
namespace {

void ShowOnQuad(Renderer& quad, const Ref<Texture2D>& texture) { quad.material()->SetMainTexture(texture); }

constexpr KeyCode generateKey = KeyCode::G;

constexpr double markerZoom = 19;
constexpr GeoPosition replacedThirdPoint{-0.0001, 0.00012};  // degrees, a little south-east of the origin
constexpr std::string_view markerPrefix = "Marker ";

}  // namespace

REGISTER(KeyTriggeredCoroutine, PointMarkerSpawner, TerrainToolShowcase)

void KeyTriggeredCoroutine::Update() {
    if (!Input::GetKeyDown(generateKey)) return;
    // A press during a run starts a second one beside it.
    driver->buildGridFirst = false;
    StartCoroutine(driver->RunStages());
}

// The origin lands on the world offset. Pixel rows grow southwards, so y is subtracted the other
// way round to make north positive. At 0.3 metres a pixel, a point 10 pixels right of the origin
// and 20 below it gives (3, -6) before the offset.
Vector2 PointMarkerSpawner::geoToWorld(double latitude, double longitude) {
    GeoPosition point{latitude, longitude};
    const MapPixel place = map->geoToPixel(point, markerZoom);
    const MapPixel centre = map->geoToPixel(origin, markerZoom);
    const double metres = map->metresPerPixel(origin, markerZoom);
    const Vector2 offset{static_cast<float>(metres * (place.x - centre.x)),
                         static_cast<float>(metres * (centre.y - place.y))};
    return offset + worldOffset;
}

// This undoes the conversion above, with the same origin, zoom and scale; a change to one needs
// the same change in the other. The height is ignored, and z pairs with the offset's y. The result
// has longitude in x and latitude in y, the reverse of the other method's arguments.
Vector2 PointMarkerSpawner::worldToGeo(Vector3 position) {
    const MapPixel centre = map->geoToPixel(origin, markerZoom);
    const double metres = map->metresPerPixel(origin, markerZoom);
    MapPixel pixel;
    pixel.x = centre.x + (position.x - worldOffset.x) / metres;
    pixel.y = centre.y - (position.z - worldOffset.y) / metres;
    const GeoPosition place = map->pixelToGeo(pixel, markerZoom);
    return {static_cast<float>(place.longitude), static_cast<float>(place.latitude)};
}

void PointMarkerSpawner::Start() {
    // The list must already hold at least three points.
    points[2] = replacedThirdPoint;  // kept on purpose: whatever the scene gives as the third point is lost
    for (int i = 0; i < points.size(); ++i) {
        const Vector2 ground = geoToWorld(points[i].latitude, points[i].longitude);
        const Ref<GameObject> cube = CreatePrimitive(PrimitiveType::Cube);
        cube->transform()->SetPosition({ground.x, 0, ground.y});
        const Vector3 position = cube->transform()->position();
        // The log shows the point converted back from the cube's place, longitude first, as a
        // check on both conversions.
        Debug::Log(Format("{}, {}", worldToGeo(position).x, worldToGeo(position).y), this);
        cube->SetName(Format("{}{}", markerPrefix, i));
    }
}

void TerrainToolShowcase::Start() {
    showExportedMeshes();
    showOutline();
    showNoise();
    showStamps();
}

void TerrainToolShowcase::showExportedMeshes() {
    const std::string status = generator->ExportTerrainMesh();
    // Success is judged by whether the named object exists; the status text is only passed on to
    // the log.
    const Ref<GameObject> meshes = GameObject::Find(exportedMeshesName);
    if (!meshes) {
        Debug::LogError(status, this);
        return;
    }
    Debug::Log(status, this);
    // The local placement is kept, so the meshes move along to the stand.
    meshes->transform()->SetParent(meshStand, false);
}

void TerrainToolShowcase::showOutline() {
    // Any result but 1 leaves the quad as it was, without a message.
    if (generator->BuildMeshTexture() != 1) return;
    generator->outlineTexture->filterMode = FilterMode::Point;  // so that lines one pixel wide stay sharp
    ShowOnQuad(*outlineQuad, generator->outlineTexture);
}

void TerrainToolShowcase::showNoise() {
    NoisePreview& preview = *generator->noisePreview;
    // The texture must exist before the noise is rendered; one that is already there is reused.
    if (!preview.previewTexture) preview.previewTexture = New<Texture2D>(noiseResolution, noiseResolution);
    generator->RenderNoisePreview(noiseResolution, noiseExtent, 0, true);
    ShowOnQuad(*noiseQuad, preview.previewTexture);
}

void TerrainToolShowcase::showStamps() {
    StampPainter& painter = *generator->stampPainter;
    if (!painter.target) {
        painter.target = New<Texture2D>(ToInt(painter.targetSize.x), ToInt(painter.targetSize.y));
    }
    // Preparation must come before painting, and 0 means it failed; the quad then keeps its old
    // texture.
    if (generator->PrepareStamps() == 0) {
        Debug::LogError("A stamp has no image", this);
        return;
    }
    // Each call paints one step until it returns true, so all the stamps are done within this
    // frame.
    while (!generator->PaintNextStamp()) {
    }
    // The painted pixels are uploaded once, after the last stamp.
    painter.target->Apply();
    ShowOnQuad(*stampQuad, painter.target);
}

}  // namespace orvenfold
