#pragma once

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/common/tags.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "support/engine_test.h"

namespace orvenfold {

/// Level ground at height 5, 400 m across, and a player who does nothing unless the test does it.
class CreatureTest : public EngineTest {
protected:
    static constexpr float ground = 5;

    CreatureTest() {
        AddObjects(R"(
          - name: Ground
            position: [-200, 0, -200]
            components: [Terrain: {terrainData: {size: [400, 20, 400], resolution: 33, base: 5}}, TerrainCollider]
          - {name: Camera, tag: MainCamera, position: [0, 100, 0], components: [Camera]}
          - name: Player
            tag: Player
            position: [0, 5, -150]
            components:
              - PlayerAvatarController: {enabled: false, walker: ., walkModel: ./Model}
              - AvatarMovementController: {enabled: false, animator: ./Model}
            children:
              - name: Model
                components:
                  - Animator: {controller: {states: {Idle: ~}, layers: {Arms: {weight: 0, states: {Carry: ~}}}}}
        )");
        player = At<PlayerAvatarController>("Player");
    }

    Vector3 PositionOf(std::string_view path) { return At(path)->transform()->position(); }
    void Put(std::string_view path, Vector3 position) { At(path)->transform()->SetPosition(position); }
    /// So many metres from the object, along z.
    void PutPlayerBy(std::string_view path, float metres) { Put("Player", PositionOf(path) + Vector3(0, 0, metres)); }

    /// Whether the object's `Animation` shows that clip more than all others together.
    bool Shows(std::string_view path, std::string_view clip) {
        const AnimationState& state = At<Animation>(path)->State(clip);
        return state.enabled && state.weight > 0.5f;
    }

    /// Tells the object that a new collider with that tag has entered it, and gives the collider's object.
    Ref<GameObject> Enter(std::string_view path, std::string_view tag) {
        return Report(&Messages::OnTriggerEnter, path, tag);
    }
    void Leave(std::string_view path, std::string_view tag) { Report(&Messages::OnTriggerExit, path, tag); }

    Ref<PlayerAvatarController> player;

private:
    Ref<GameObject> Report(Message<const Ref<Collider>&> message, std::string_view path, std::string_view tag) {
        Ref<GameObject> visitor = MakeObject("Visitor", {0, -100, 0});
        visitor->SetTag(tag);
        visitor->AddComponent<AudioSource>();
        At(path)->Notify(message, Audience::Awake, Ref<Collider>(visitor->AddComponent<SphereCollider>()));
        return visitor;
    }
};

}  // namespace orvenfold
