/*
 * Switches scene objects on and off in answer to triggers, the platform, a button or the viewer's
 * distance. The relay counts its triggers down and settles on a target before it acts. The
 * distance switch runs two timers, one that hides and one that shows, and both use the same
 * squared-distance test.
 */
#include "game/scene_behaviours/interaction/switches.h"

#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/ui/overlay/gui_text.h"

namespace orvenfold {

REGISTER(TriggerRelay, TriggerActionRelay, TriggerActionRelay2, PlatformContentSwitch, ObjectCycleMenu, DistanceSwitch,
         DistanceVisibilityToggler, DistanceVisibilityTogglerCopy)

void TriggerRelay::fire() {
    // From 3, it acts on the third call alone, as the count then runs on below 0. A repeatable
    // relay acts on every call.
    if (--triggersLeft != 0 && !repeatable) return;

    const bool isCautious = policy_ == WhenTargetIsGone::DoNothing;
    // An unset target gives way to the relay's own object under both policies. A destroyed one
    // does so too unless the policy is cautious, which keeps the dead reference so that nothing is
    // acted on.
    const Ref<Object> chosen = target || (isCautious && target.wasDestroyed()) ? target : Ref<Object>(gameObject());
    const Ref<Behaviour> behaviour = chosen.As<Behaviour>();
    const Ref<GameObject> object = behaviour ? behaviour->gameObject() : chosen.As<GameObject>();
    if (action == TriggerAction::EnableTarget && behaviour) behaviour->SetEnabled(true);
    if (object || !isCautious) ActOn(object);
}

void TriggerRelay::ActOn(const Ref<GameObject>& object) const {
    switch (action) {
        case TriggerAction::BroadcastToTarget: return object->BroadcastMessage(broadcastMessage);
        case TriggerAction::ShowTarget: return object->SetActive(true);
        case TriggerAction::HideTarget: return object->SetActive(false);
        case TriggerAction::PlayTargetAnimation: return object->GetComponent<Animation>()->Play();
        case TriggerAction::SwapForReplacement:
            if (!replacement) return;
            Instantiate(replacement, object->transform()->position(), object->transform()->rotation());
            return Destroy(object);
        default: return;
    }
}

void PlatformContentSwitch::applyContent(bool on) {
    for (const Ref<GameObject>& object : contentObjects) {
        if (object) object->SetActive(on);
    }
    if (includeChildren) {
        for (const Ref<Transform>& child : transform()->children()) child->gameObject()->SetActive(on);
    }
    for (const Ref<MonoBehaviour>& behaviour : contentBehaviours) behaviour->SetEnabled(on);
}

void ObjectCycleMenu::Start() {
    // Sets the label but shows or hides nothing, so the scene has to start with just the first
    // object active. The list must not be empty.
    current = 0;
    label->text = objects[current]->name();
}

void ObjectCycleMenu::showNext() {
    const int next = current + 1 < objects.size() ? current + 1 : 0;
    for (int i = 0; i < objects.size(); ++i) objects[i]->SetActive(i == next);
    current = next;
    label->text = objects[current]->name();
}

void DistanceSwitch::Start() {
    if (useMainCamera) viewer = Camera::main()->transform();
    // With the default 10 the first look comes after 10 to 20 seconds. The methods are named by
    // strings, which a rename must reach too.
    InvokeRepeating("hideWhenFar", firstInterval + Random::value() * firstInterval, firstInterval);
    InvokeRepeating("showWhenNear", secondInterval + Random::value() * secondInterval, secondInterval);
    Invoke("hideIfFlagged", 0.01f);
}

float DistanceSwitch::Excess() const {
    // Squared in 64 bits because 50000 squared, 2.5 billion, does not fit an int.
    const auto limit = static_cast<float>(int64_t{maxDistance} * maxDistance);
    return (transform()->position() - viewer->position()).sqrMagnitude() - limit;
}

void DistanceSwitch::hideIfFlagged() {
    if (hideAtStart) gameObject()->SetActive(false);
}

void DistanceSwitch::hideWhenFar() {
    if (gameObject()->activeInHierarchy() && Excess() > 0) gameObject()->SetActive(false);
}

// Acts only on an inactive object, so it relies on its timer running on while the object is off.
void DistanceSwitch::showWhenNear() {
    if (!gameObject()->activeInHierarchy() && Excess() < 0) gameObject()->SetActive(true);
}

}  // namespace orvenfold
