#pragma once

#include "engine/physics/character_controller.h"
#include "engine/physics/collision.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/terrain_collider.h"
#include "engine/render/mesh.h"
#include "engine/terrain/terrain_data.h"
#include "support/engine_test.h"

namespace orvenfold {

/// Writes down the physics messages that it gets, as "enter Zone".
class PhysicsWitness : public MonoBehaviour {
public:
    int stays = 0;
    Collision lastCollision;
    std::vector<ControllerColliderHit> controllerHits;
    std::function<void()> onEnter = [] {};

    /// What it has heard since it was last asked.
    std::vector<std::string> Take() { return std::exchange(heard_, {}); }

    REFLECT(PhysicsWitness, MonoBehaviour)

private:
    void OnTriggerEnter(const Ref<Collider>& other) {
        heard_.push_back("enter " + other->name());
        onEnter();
    }
    void OnTriggerStay() { ++stays; }
    void OnTriggerExit(const Ref<Collider>& other) { heard_.push_back("exit " + other->name()); }
    void OnCollisionEnter(const Collision& collision) {
        heard_.push_back("touch " + collision.collider->name());
        lastCollision = collision;
    }
    void OnCollisionStay() { ++stays; }
    void OnCollisionExit(const Collision& collision) { heard_.push_back("part " + collision.collider->name()); }
    void OnControllerColliderHit(const ControllerColliderHit& hit) { controllerHits.push_back(hit); }
    void OnMouseDown() { heard_.push_back("mouse down"); }
    void OnMouseUp() { heard_.push_back("mouse up"); }

    std::vector<std::string> heard_;
};

class PhysicsTest : public EngineTest {
protected:
    /// Enough frames for at least one physics step.
    void Step() { RunFrames(2); }
    void MoveTo(std::string_view path, Vector3 position) { At(path)->transform()->SetPosition(position); }
    Vector3 PositionOf(std::string_view path) { return At(path)->transform()->position(); }
    std::vector<std::string> HeardBy(std::string_view path) { return At<PhysicsWitness>(path)->Take(); }

    Ref<BoxCollider> MakeBox(std::string_view name, Vector3 centre, Vector3 size, Vector3 angles = {});
    /// A wide box whose top is at y = 0.
    Ref<BoxCollider> MakeFloor() { return MakeBox("Floor", {0, -1, 0}, {400, 2, 400}); }
    /// A sheet of two triangles, 2 m square, that faces up.
    Ref<MeshCollider> MakeSheet(std::string_view name, Vector3 centre);
    /// `height` gives 0 to 1 for a column and a row.
    Ref<TerrainCollider> MakeTerrain(Vector3 corner, Vector3 size, int resolution,
                                     const std::function<float(int, int)>& height);
    /// The world height of the terrain's triangles, worked out from its samples.
    static float GroundHeight(const TerrainCollider& terrain, float x, float z);
};

}  // namespace orvenfold
