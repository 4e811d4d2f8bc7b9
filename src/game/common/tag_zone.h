#pragma once

#include "engine/engine.h"
#include "game/common/tags.h"

namespace orvenfold {

/// The base of the triggers that answer to one tag, which is the player's unless the constructor names another.
/// A zone that needs the collider itself declares the engine's message and asks `Admits`.
class TagZone : public MonoBehaviour {
    REFLECT(TagZone, MonoBehaviour)

protected:
    TagZone() = default;
    explicit TagZone(std::string_view visitorTag) : visitorTag_(visitorTag) {}

    bool Admits(const Ref<Collider>& other) const;

    void OnTriggerEnter(const Ref<Collider>& other);
    void OnTriggerExit(const Ref<Collider>& other);

private:
    virtual void Entered() {}
    virtual void Left() {}

    std::string_view visitorTag_ = playerTag;
};

}  // namespace orvenfold
