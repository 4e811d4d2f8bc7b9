/*
 * Draws a random start and end within a simple shape for each bolt and queues the bolt between
 * them. No draw depends on an earlier bolt; the one lasting effect is the box's light, which the
 * first bolt switches on.
 */
#include "game/lightning/emitters/shaped_emitters.h"

namespace orvenfold {
namespace {

constexpr int mostFieldDraws = 16;
constexpr FloatRange fieldLightIntensity{2.8f, 3.2f};

}  // namespace

REGISTER(ConeLightningEmitter, SphereLightningEmitter, FieldLightningEmitter)

void ConeLightningEmitter::SpawnBolt(const Shared<BoltParameters>& record) {
    const Vector3 start = RandomPointOnDisc(InnerRadius);
    const Vector3 end = RandomPointOnDisc(OuterRadius) + transform()->forward() * Length;
    QueueBetween(record, start, end);
}

Vector3 ConeLightningEmitter::RandomPointOnDisc(float radius) const {
    // The circle has no depth, so the disc stands at right angles to the forward axis, whichever
    // way the object is turned.
    return transform()->rotation() * Vector3(Random::insideUnitCircle() * radius);
}

void SphereLightningEmitter::SpawnBolt(const Shared<BoltParameters>& record) {
    const Vector3 start = Random::insideUnitSphere() * InnerRadius;
    const Vector3 end = Random::onUnitSphere() * Radius;
    QueueBetween(record, start, end);
}

void FieldLightningEmitter::Start() {
    LightningSpawner::Start();
    if (FieldLight) FieldLight->SetEnabled(false);
}

void FieldLightningEmitter::Update() {
    LightningSpawner::Update();
    if (!FieldLight) return;
    // Set on every update, so that the light follows changes to the box.
    FieldLight->transform()->SetPosition(FieldBounds.center);
    FieldLight->intensity = fieldLightIntensity.Draw();
}

void FieldLightningEmitter::SpawnBolt(const Shared<BoltParameters>& record) {
    minimumLengthSquared = MinimumLength * MinimumLength;
    Vector3 start, end;
    int draws = 0;
    // In a box smaller than the minimum length no pair could pass the test, so the sixteenth is
    // taken as it is.
    do {
        start = RandomPointInField();
        end = RandomPointInField();
    } while (++draws < mostFieldDraws && (end - start).sqrMagnitude() < minimumLengthSquared);
    if (FieldLight) FieldLight->SetEnabled(true);
    QueueBetween(record, start, end);
}

Vector3 FieldLightningEmitter::RandomPointInField() const {
    Vector3 point;
    for (const int axis : {0, 1, 2}) point[axis] = Random::Range(FieldBounds.min()[axis], FieldBounds.max()[axis]);
    return point;
}

}  // namespace orvenfold
