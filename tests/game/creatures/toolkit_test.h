#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "game/creatures/toolkit/agent_behaviours.h"
#include "game/creatures/toolkit/ai_agent.h"
#include "game/creatures/toolkit/rigidbody_steering.h"
#include "support/engine_test.h"

namespace orvenfold {

/// Records what the behaviours ask of it, and allows an attack whenever `allowed` is set.
class RecordingAttack : public MonoBehaviour, public AgentAttack {
public:
    bool allowed = false;
    int attacks = 0;

    float coneAngle() const override { return 30; }
    float minDistance() const override { return 0; }
    float maxDistance() const override { return 10; }
    bool attacking() const override { return false; }
    bool canAttack(const Ref<Transform>& target) override { return allowed && target; }
    void attack() override { ++attacks; }

    REFLECT(RecordingAttack, MonoBehaviour, allowed, attacks)
};

/// Flat ground at height 0, the player 10 m along z from the origin with a body and a capsule, and toolkit creatures
/// whose animator enters the active state as soon as the alert bool is raised.
class ToolkitTest : public EngineTest {
protected:
    ToolkitTest() {
        Time::SetFixedDeltaTime(Runtime::fixedFrameSeconds);  // one physics step a frame
        AddObjects(R"(
          - {name: Ground, position: [0, -0.5, 0], components: [BoxCollider: {size: [400, 1, 400]}]}
          - name: Player
            tag: Player
            position: [0, 0, 10]
            components: [Rigidbody: {isKinematic: true}, CapsuleCollider: {center: [0, 1, 0]}, Damageable]
        )");
    }

    /// A creature at `position` facing +z, whose agent is a child named Brain with a 6 m notice trigger and the two
    /// behaviours, each a class with its settings in the scene file's manner. `root` adds a component to the
    /// root: "- Class: {...}".
    void AddCreature(std::string_view name, Vector3 position, std::string_view idle, std::string_view engage,
                     std::string_view root = "", std::string_view steering = "GroundSteering") {
        AddObjects(Format(R"(
          - name: {0}
            position: [{1}, {2}, {3}]
            components:
              - Rigidbody: {{useGravity: false, freezeRotation: true}}
              - SphereCollider: {{radius: 0.5}}
              - {4}
              - RecordingAttack
              - Animator:
                  controller:
                    parameters: {{Alert: false}}
                    states: {{Idle: ~, Active: ~}}
                    transitions:
                      - {{from: Idle, to: Active, when: Alert, fade: 0}}
                      - {{from: Active, to: Idle, when: not Alert, fade: 0}}
              {5}
            children:
              - name: Brain
                layer: 2
                components:
                  - AiAgent: {{engageBehaviour: '.:{7}', idleBehaviour: '.:{6}'}}
                  - VisionSensor
                  - SphereCollider: {{isTrigger: true, radius: 6}}
                  - {{{8}}}
                  - {{{9}}}
        )",
                          name, position.x, position.y, position.z, steering, root, ClassOf(idle), ClassOf(engage),
                          Settings(idle), Settings(engage)));
    }

    static std::string_view ClassOf(std::string_view entry) { return entry.substr(0, entry.find(':')); }
    /// The entry as a one-line map: "Class: {...}", or "Class: {}".
    static std::string Settings(std::string_view entry) {
        return entry.find(':') == std::string_view::npos ? Format("{}: {{}}", entry) : std::string(entry);
    }

    Ref<AiAgent> AgentOf(std::string_view creature) { return At<AiAgent>(Format("{}/Brain", creature)); }
    Ref<RigidbodyCreatureBase> BodyOf(std::string_view creature) { return At<RigidbodyCreatureBase>(creature); }
    Ref<RecordingAttack> AttackOf(std::string_view creature) { return At<RecordingAttack>(creature); }

    Vector3 PositionOf(std::string_view path) { return At(path)->transform()->position(); }
    void Put(std::string_view path, Vector3 position) { At(path)->transform()->SetPosition(position); }
};

}  // namespace orvenfold
