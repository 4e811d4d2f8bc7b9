/*
 * Resolves the names in a script to objects and to points on the screen. Place::Read takes the
 * words once and returns a closure that searches anew at each call, so a control that appears or
 * moves later is still found.
 */
#include "app/script/places.h"

#include "app/script/words.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/screen_search.h"

namespace orvenfold {
namespace {

std::optional<Vector2> FindInWorld(std::string_view name) {
    const Ref<GameObject> object = GameObject::Find(name);
    const Ref<Camera> camera = Camera::main();
    if (!object || !camera) return {};
    const Vector3 point = camera->WorldToScreenPoint(object->transform()->position());
    // A point behind the camera can still have x and y within the screen, so the depth is tested
    // too.
    if (point.z <= 0 || !Rect(Vector2::zero, Screen::size()).Contains(point)) return {};
    return point.xy();
}

std::optional<Vector2> FindControl(std::string_view name, float along) {
    const std::optional<Vector2> point = FindOnScreen(name, along);
    return point ? point : FindGuiControl(name);
}

}  // namespace

Ref<GameObject> FindObject(std::string_view nameOrPath) {
    if (Ref<GameObject> active = GameObject::Find(nameOrPath)) return active;
    const bool fromRoot = nameOrPath.starts_with('/');
    for (const Ref<Transform>& transform : FindObjectsOfType<Transform>(true)) {
        const Ref<GameObject>& object = transform->gameObject();
        // A cheap filter before the path is built. For `Back` it drops GoBack but lets an object
        // named ck through, which the slash in the test below then rejects.
        if (!nameOrPath.ends_with(object->name())) continue;
        const std::string path = object->DebugName();
        if (fromRoot ? path == nameOrPath : path.ends_with(Format("/{}", nameOrPath))) return object;
    }
    return nullptr;
}

Place Place::Read(Words& words) {
    // Tried first, so a control whose name is a number needs quotes.
    if (const std::optional<float> x = words.AcceptNumber()) {
        const Vector2 point{*x, words.TakeNumber("a fraction of the screen's height")};
        // Scaled at each call by the current size: 0.5 0.25 on 1920 by 1080 is 960, 270.
        return {Format("{} {}", point.x, point.y), [point] { return Vector2::Scale(point, Screen::size()); }};
    }
    const bool inWorld = words.Accept("world");
    const std::string name = words.Take("a place on the screen");
    if (inWorld) return {name, [name] { return FindInWorld(name); }};
    const float along = words.Accept("at") ? words.TakeAmount("a fraction of the slider") : 0.5f;
    return {name, [name, along] { return FindControl(name, along); }};
}

}  // namespace orvenfold
