#pragma once

#include "engine/engine.h"
#include "game/common/tags.h"

namespace orvenfold {

/// The base of the triggers that answer to one tag, which is the player's unless the constructor names another.
/// It answers only to entries; a zone that also acts when its visitor leaves derives from `TagZoneWithExit`.
/// A zone that needs the collider itself declares the engine's message and asks `Admits`.
class TagZone : public MonoBehaviour {
    REFLECT(TagZone, MonoBehaviour)

protected:
    TagZone() = default;
    explicit TagZone(std::string_view visitorTag) : visitorTag_(visitorTag) {}

    bool Admits(const Ref<Collider>& other) const;

    void OnTriggerEnter(const Ref<Collider>& other);

private:
    virtual void Entered() {}

    std::string_view visitorTag_ = playerTag;
};

/// A tag zone that also answers when its visitor leaves.
class TagZoneWithExit : public TagZone {
    REFLECT(TagZoneWithExit, TagZone)

protected:
    using TagZone::TagZone;

    void OnTriggerExit(const Ref<Collider>& other);

private:
    virtual void Left() {}
};

}  // namespace orvenfold
