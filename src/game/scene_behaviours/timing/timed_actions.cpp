/*
 * Acts on objects after delays or at frame intervals: switching, destroying, reloading the scene,
 * restoring a start pose and unloading assets. The scheduler leaves destruction to the engine's
 * delayed Destroy and starts a coroutine for each other entry, so the delays run side by side. The
 * resetter compares against what its Start recorded.
 */
#include "game/scene_behaviours/timing/timed_actions.h"

#include "engine/physics/rigidbody.h"
#include "engine/platform/application.h"

namespace orvenfold {

REGISTER(ActivateAfterDelay, TimedActionScheduler, TransformResetter, PeriodicGarbageCollector)

namespace {

Routine ActAfterDelay(Shared<TimedActionEntry> entry) {
    co_await WaitForSeconds(entry->delay);
    // The entry is shared and read only after the wait, so a change to its action or target in the
    // meantime counts.
    switch (entry->action) {
        case TimedAction::SwitchOn: entry->target->SetActive(true); break;
        case TimedAction::SwitchOff: entry->target->SetActive(false); break;
        case TimedAction::ReloadScene:  // by its place in the project's list, so a scene outside it stays
            Application::LoadLevel(Application::loadedLevel());
            break;
        default: break;
    }
}

}  // namespace

void ActivateAfterDelay::Update() {
    timer += Time::deltaTime();
    if (!(timer > delay)) return;  // a delay that is no number never passes
    // The argument includes inactive parts, which the search would otherwise pass over.
    for (const Ref<Transform>& part : target->GetComponentsInChildren<Transform>(true)) {
        part->gameObject()->SetActive(true);
    }
}

void TimedActionScheduler::Start() {
    for (const Shared<TimedActionEntry>& entry : actions.items) {
        if (entry->action == TimedAction::DestroyTarget) {
            Destroy(entry->target, entry->delay);
        } else {
            StartCoroutine(ActAfterDelay(entry));
        }
    }
}

void TransformResetter::Start() {
    startChildren = GetComponentsInChildren<Transform>();
    startPosition = transform()->position();
    startRotation = transform()->rotation();
    body = GetComponent<Rigidbody>();
}

Routine TransformResetter::ResetRoutine(float delay) {
    co_await WaitForSeconds(delay);
    // The parts of a picked-up object count as picked up too, so it falls apart.
    for (const Ref<Transform>& part : GetComponentsInChildren<Transform>()) {
        if (!startChildren.Contains(part)) part->SetParent(nullptr);
    }
    transform()->SetPosition(startPosition);
    transform()->SetRotation(startRotation);
    // Without this the body would carry its old motion on from the restored pose.
    if (body) body->velocity = body->angularVelocity = Vector3::zero;
    SendMessage(resetMessage);
}

void PeriodicGarbageCollector::Update() {
    // Guards the division: with an interval of 0 the frame count itself is tested, so only frame 0
    // matches. With 30, frames 30, 60 and 90 do.
    const int remainder = interval == 0 ? Time::frameCount() : Remainder(Time::frameCount(), interval);
    if (remainder == 0) Resources::UnloadUnusedAssets();
}

}  // namespace orvenfold
