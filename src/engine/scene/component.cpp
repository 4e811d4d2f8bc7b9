/*
 * Forwards a component's queries and messages to its game object, and drives its lifecycle.
 * Refresh works out whether the component should run, compares that with running_, and on a
 * difference updates the Scene and delivers OnEnable or OnDisable. Awake goes out once, ahead of
 * the first OnEnable.
 */
#include "engine/scene/component.h"

#include "engine/core/text.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"

namespace orvenfold {

REGISTER(Component, Behaviour)

const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

Ref<Component> Component::GetComponent(std::string_view className) const {
    return gameObject_->GetComponent(className);
}

void Component::SendMessage(std::string_view operation, const Value& argument, SendMessageOptions options) const {
    gameObject_->SendMessage(operation, argument, options);
}

void Component::BroadcastMessage(std::string_view operation, const Value& argument, SendMessageOptions options) const {
    gameObject_->BroadcastMessage(operation, argument, options);
}

std::string Component::DebugName() const {
    return Format("{} [{}]", gameObject_ ? gameObject_->DebugName() : "(destroyed)", classInfo().name);
}

bool Component::IsListening() const { return awoken_ && !dying_ && gameObject_->activeInHierarchy(); }

// Each handler may change the state again, so every decision looks at it afresh.
void Component::Refresh() {
    if (!awoken_ && !dying_ && gameObject_->activeInHierarchy()) {
        awoken_ = true;
        Deliver(&Messages::Awake);
    }
    // Read after Awake: a component that disables itself there gets no OnEnable.
    const bool shouldRun = enabled_ && IsListening();
    if (shouldRun == running_) return;
    // Set before the handler runs, so that a nested Refresh sees the new state and does not send
    // the same message twice.
    running_ = shouldRun;
    if (running_) {
        Global<Scene>().Enrol(*this);
        Deliver(&Messages::OnEnable);
    } else {
        Global<Scene>().Withdraw(*this);
        Deliver(&Messages::OnDisable);
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Before Awake the flag is just stored, and the first Refresh reads it.
    if (awoken_) Refresh();
}

}  // namespace orvenfold
