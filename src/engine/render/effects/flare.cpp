/*
 * Draws a flare as quads strung along the line from the source's place in the picture through its
 * middle. Submit projects the source, tests whether it is hidden, moves the fade on by one step
 * and hands the quads to the view. The fade is kept between calls, so views of other cameras
 * return before they touch it.
 */
#include "engine/render/effects/flare.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/view.h"
#include "engine/scene/register.h"

namespace orvenfold {
namespace {

constexpr std::string_view flareShaderName = "shaders/flare";
constexpr Vector2 pictureMiddle{0.5f, 0.5f};

bool IsHidden(Vector3 eye, Vector3 point, const Component& source) {
    RaycastHit hit;
    return Physics::Linecast(eye, point, hit, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore) &&
           !source.transform()->IsChildOf(hit.collider->transform());  // a lamp does not hide its own flare
}

}  // namespace

REGISTER(Flare)

void FlarePainter::Submit(View& view, const Flare& flare, const Component& source, bool directional, Color tint) {
    const Camera& camera = view.camera();
    if (Camera::main() != &camera) return;

    const Transform& place = *source.transform();
    const Vector3 point = directional ? view.position() - place.forward() * camera.farClipPlane : place.position();
    const Vector3 onPicture = camera.WorldToViewportPoint(point);
    const bool isInFront = onPicture.z > 0;
    const bool shows =
        isInFront && Rect(0, 0, 1, 1).Contains(onPicture.xy()) && !IsHidden(view.position(), point, source);
    // At a fade speed of 6 a full fade takes a sixth of a second. A source behind the camera drops
    // to 0 at once.
    shown_ = isInFront ? Mathf::MoveTowards(shown_, shows ? 1 : 0, flare.fadeSpeed * Time::unscaledDeltaTime()) : 0;
    tint.a *= shown_;
    // Past this check there is at least one quad, so the mesh below is not null and its bounds can
    // be read.
    if (!(tint.a > 0) || flare.elements.empty()) return;

    if (!material_) material_ = Material::Create(flareShaderName);
    AddElements(view, flare, onPicture.xy(), tint);
    const Mesh* const mesh = mesh_.Finish();
    view.Add({.mesh = mesh, .material = material_.get(), .bounds = mesh->bounds(), .owner = &source});
}

void FlarePainter::AddElements(const View& view, const Flare& flare, Vector2 onPicture, Color tint) {
    const Camera& camera = view.camera();
    const float depth = Mathf::Lerp(camera.nearClipPlane, camera.farClipPlane, 0.01f);  // any depth in view would do
    const auto inWorld = [&](Vector2 at) { return camera.ViewportToWorldPoint({at, depth}); };
    const float halfHeight = Vector3::Distance(inWorld(pictureMiddle), inWorld({0.5f, 1}));
    for (const FlareElement& element : flare.elements) {
        // A source at x = 0.9 puts an element with position 2 at 0.9 + (0.5 - 0.9) * 2 = 0.1.
        const Vector3 center = inWorld(onPicture + (pictureMiddle - onPicture) * element.position);
        // The root makes the area follow the alpha: at 0.25 the radius is halved.
        const float radius = halfHeight * element.size * Mathf::Sqrt(tint.a);
        mesh_.AddQuad(center, view.right() * radius, view.up() * radius, element.color * tint,
                      {element.softness, element.rays});
    }
}

}  // namespace orvenfold
