/*
 * Spawns flyers as children of the spawner and moves each round it on a circle of its own. The
 * spawner draws the angle, speed and radius and hands them to initFlyer, which draws the band of
 * heights and the vertical speeds, then places the flyer. After that, Update advances the angle
 * and the height, and reaching an edge of the band reverses the climb or descent and fades to the
 * other clip.
 */
#include "game/showcase/animation/circling_flock.h"

#include "engine/animation/animation.h"
#include "game/showcase/animation/flight_clips.h"

namespace orvenfold {
namespace {

constexpr float quarterTurn = Mathf::PI / 2;
constexpr float shortestDescent = 20;  // seconds
constexpr float climbOverDescent = 5;
constexpr float clipFade = 1;  // seconds
// Slightly under `Mathf::Rad2Deg`, and kept so, so that the flyers hold the headings they always had.
constexpr float headingDegreesPerRadian = 57.295776f;

}  // namespace

REGISTER(CirclingFlockSpawner, CirclingFlyer)

void CirclingFlockSpawner::clearFlyers() {
    for (const Ref<GameObject>& flyer : flyers) Destroy(flyer);
    flyers.Clear();
}

void CirclingFlockSpawner::Start() {
    flyers.Clear();
    for (int i = 0; i < flyerCount; ++i) flyers.Add(SpawnFlyer(i));
}

Ref<GameObject> CirclingFlockSpawner::SpawnFlyer(int index) {
    const std::string prefabName = Format("prefabs/flyers/{}", useVariant ? "pair" : "single");
    Ref<GameObject> flyer = Instantiate(Resources::Load<GameObject>(prefabName));
    flyer->SetName(Format("Flyer {}", index));
    flyer->transform()->SetParent(transform());

    // Ten flyers stand 36 degrees apart before lead and lag shift each by up to a quarter turn
    // either way. A count of 0 never gets here, so the division holds.
    const float spacing = 2 * Mathf::PI / static_cast<float>(flyerCount);
    const float lead = Random::value() * quarterTurn;
    const float lag = Random::value() * quarterTurn;
    const float flightSpeed = speed + Random::value() * speed * 0.5f;
    const Ref<CirclingFlyer> course = flyer->GetComponent<CirclingFlyer>();
    const float radius = maxRadius / 2 + maxRadius / 2 * Random::value();
    const float angle = spacing * static_cast<float>(index) + lead - lag;
    // Has to precede the flyer's first Update, which divides by a radius that is 0 by default.
    course->initFlyer(angle, flightSpeed, radius, heightAmplitude);
    return flyer;
}

void CirclingFlyer::initFlyer(float startAngle, float flightSpeed, float circleRadius, float heightAmplitude) {
    angle = startAngle;
    linearSpeed = flightSpeed;
    radius = circleRadius;

    const float quarter = heightAmplitude / 4;
    // An amplitude of 20 gives a quarter of 5, so the floor lies between -10 and -5, the ceiling
    // between 5 and 10, and the span is 10 to 20.
    minHeight = -quarter - Random::value() * quarter;
    maxHeight = quarter + Random::value() * quarter;
    heightSpan = maxHeight - minHeight;
    height = minHeight + Random::value() * heightSpan;
    // A full descent takes 20 to about 22 seconds whatever the span, and a climb a fifth of that.
    descentSpeed = heightSpan / shortestDescent * (0.9f + 0.1f * Random::value());
    climbSpeed = climbOverDescent * descentSpeed;
    const float phase = Random::value();

    bodyA = transform()->Find("Body A");
    bodyB = transform()->Find("Body B");
    for (const Ref<Transform>& body : AnimatedBodies()) {
        // A random phase keeps the flock from moving in step; two bodies of one flyer share it.
        body->GetComponent<Animation>()->State(descendingClip).SetNormalizedTime(phase);
    }
    Update();
}

void CirclingFlyer::crossFadeAll(const std::string& clip) {
    for (const Ref<Transform>& body : AnimatedBodies()) {
        body->GetComponent<Animation>()->CrossFade(clip, clipFade, PlayMode::StopAll);
    }
}

void CirclingFlyer::Update() {
    // Arc length over radius gives radians: 20 metres a second on a circle of 100 metres is 0.2 a
    // second.
    angle += linearSpeed * Time::deltaTime() / radius;
    RiseOrSink();

    const float x = radius * Mathf::Sin(angle), z = radius * Mathf::Cos(angle);
    transform()->SetLocalPosition({x, height, z});
    // Faces along the path: at angle 0 the flyer is at +z and moving towards +x, and the yaw comes
    // to 90 degrees.
    transform()->SetEulerAngles({0, Mathf::Atan2(z, -x) * headingDegreesPerRadian, 0});
}

void CirclingFlyer::RiseOrSink() {
    if (descending) {
        height -= Time::deltaTime() * descentSpeed;
        if (height < minHeight) TurnAt(minHeight);
    } else {
        height += Time::deltaTime() * climbSpeed;
        if (height > maxHeight) TurnAt(maxHeight);
    }
}

void CirclingFlyer::TurnAt(float edge) {
    // Clamping drops the overshoot, so the next frame starts inside the band and doesn't turn
    // again.
    height = edge;
    descending = !descending;
    crossFadeAll(std::string(descending ? descendingClip : climbingClip));
}

List<Ref<Transform>> CirclingFlyer::AnimatedBodies() const {
    if (bodyA) return {bodyA, bodyB};
    return {transform()};
}

}  // namespace orvenfold
