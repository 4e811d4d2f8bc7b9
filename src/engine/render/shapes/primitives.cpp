/*
 * Describes the built-in primitives as shape settings and makes objects from them. BuildPrimitive
 * makes a new mesh on each call, and Mesh::LoadAsset uses it for the primitives' names;
 * PrimitiveMesh goes through Resources by name instead, to get the shared one. CreatePrimitive
 * puts that shared mesh, the default material and a collider on a new object.
 */
#include "engine/render/shapes/primitives.h"

#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes/shaped_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"

namespace orvenfold {
namespace {

// Sizes multiply a unit cube, so {1, 2, 1} stands 2 m tall, and the plane's 10 cells are 1 m each.
// Designated initialisers have to follow the order of the fields in MeshShape.
MeshShape ShapeOf(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere: return {.kind = ShapeKind::Sphere, .smooth = true, .sides = 20};
        case PrimitiveType::Capsule:
            return {.kind = ShapeKind::Capsule, .size = {1, 2, 1}, .smooth = true, .sides = 16};
        case PrimitiveType::Cylinder:
            return {.kind = ShapeKind::Cylinder, .size = {1, 2, 1}, .smooth = true, .sides = 20};
        case PrimitiveType::Plane: return {.kind = ShapeKind::Plane, .size = {10, 1, 10}, .detail = 10};
        case PrimitiveType::Quad: return {.kind = ShapeKind::Quad};
        default: return {.kind = ShapeKind::Box};
    }
}

Ref<Collider> AddCollider(GameObject& object, PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube: return object.AddComponent<BoxCollider>();
        case PrimitiveType::Sphere: return object.AddComponent<SphereCollider>();
        case PrimitiveType::Capsule:
        // A cylinder also gets the capsule's collider, while the plane and the quad fall through
        // to their own mesh.
        case PrimitiveType::Cylinder: return object.AddComponent<CapsuleCollider>();
        default: return object.AddComponent<MeshCollider>();
    }
}

}  // namespace

Ref<Mesh> BuildPrimitive(PrimitiveType type) { return BuildMesh({ShapeOf(type)}); }

// Lowered because Mesh::LoadAsset recognises primitives only in lower case.
Ref<Mesh> PrimitiveMesh(PrimitiveType type) { return Resources::Load<Mesh>(ToLower(EnumName(type))); }

Ref<GameObject> CreatePrimitive(PrimitiveType type) {
    Ref<GameObject> object = GameObject::Create(EnumName(type));
    // Shared with other primitives of this type, so a change to the mesh itself shows on them too.
    object->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh(type));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Default());
    AddCollider(*object, type);
    return object;
}

}  // namespace orvenfold
