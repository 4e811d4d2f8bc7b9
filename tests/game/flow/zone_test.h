#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/common/tags.h"
#include "support/engine_test.h"

namespace orvenfold {

/// Three props, /A, /B and /C, each with a collider and a sound, and a visitor to send through zones.
class ZoneTest : public EngineTest {
protected:
    static constexpr std::string_view ownSound =
        "AudioSource: {clip: sounds/water/stream, loop: true, playOnAwake: false}";

    ZoneTest() {
        a = Add("name: A, position: [101, 2, 3]", Format("BoxCollider, {}", ownSound));
        b = Add("name: B, position: [204, 5, 6]", Format("BoxCollider, {}", ownSound));
        c = Add("name: C, position: [307, 8, 9]", Format("BoxCollider, {}", ownSound));
        visitor = Add("name: Visitor, position: [0, -50, 0]", "SphereCollider");
    }

    /// A root object from the insides of its map and of its list of components. `keys` begins with the name.
    Ref<GameObject> Add(std::string_view keys, std::string_view components = "") {
        AddObjects(Format("- {{{}, components: [{}]}}", keys, components));
        return At(Trim(Split(Split(keys, ',')[0], ':')[1]));
    }
    /// A started component on an object of its own, which has a sound too.
    template <class T>
    Ref<T> Place(std::string_view settings = "", std::string_view neighbours = ownSound) {
        const Ref<GameObject> object =
            Add(Format("name: Placed {}", ++placed_), Format("{}, {}: {{{}}}", neighbours, T::listedName, settings));
        RunFrames();
        return object->GetComponent<T>();
    }

    void Enter(const Ref<Component>& zone, std::string_view tag = playerTag) {
        Visit(zone, &Messages::OnTriggerEnter, tag);
    }
    void Leave(const Ref<Component>& zone, std::string_view tag = playerTag) {
        Visit(zone, &Messages::OnTriggerExit, tag);
    }

    /// The props that are active: "AC".
    std::string Shown() const {
        std::string names;
        for (const Ref<GameObject>& prop : {a, b, c}) names += prop && prop->activeSelf() ? prop->name() : "";
        return names;
    }
    static Ref<AudioSource> Sound(const auto& owner) { return owner->template GetComponent<AudioSource>(); }
    static Vector3 Position(const auto& owner) { return owner->transform()->position(); }

    Ref<GameObject> a, b, c, visitor;

private:
    void Visit(const Ref<Component>& zone, Message<const Ref<Collider>&> message, std::string_view tag) {
        visitor->SetTag(tag);
        zone->gameObject()->Notify(message, Audience::Awake, visitor->GetComponent<Collider>());
        visitor->SetTag(GameObject::untagged);
    }

    int placed_ = 0;
};

}  // namespace orvenfold
