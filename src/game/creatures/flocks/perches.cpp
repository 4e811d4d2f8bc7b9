/*
 * Perches call birds down from a flock, steer them in, hold them for a stay and send them up
 * again. A delayed search picks an available bird and claims it, which starts both the steering in
 * Update and the timer of the stay. When the timer ends, the bird takes off and the next search is
 * scheduled, so the cycle feeds itself. `occupant` and `occupied` tie these steps together: a
 * search stops at a perch that has an occupant, and Update steers only while both are set. The
 * group supplies the settings and passes its orders to every perch among its children.
 */
#include "game/creatures/flocks/perches.h"

#include "engine/animation/animation.h"
#include "engine/particles/particle_system.h"
#include "engine/render/gizmos.h"
#include "game/creatures/flocks/flyer_flock.h"

namespace orvenfold {
namespace {

// Metres from the perch.
constexpr float approachDistance = 5, glideDistance = 2, settleDistance = 0.5f;
constexpr float foldDistance = 0.1f, restDistance = 0.01f;
constexpr float takeOffClimb = 10;

// Taking off sets `diving`, so a bird that has just left a perch cannot be claimed again while
// that flag stands.
bool IsAvailable(const FlyerAgent& member) { return !member.perched && !member.diving; }

}  // namespace

REGISTER(PerchGroup, PerchPoint)

void PerchGroup::Start() {
    if (!spawner) {
        spawner = FindObjectOfType<FlyerFlockSpawner>();
        Debug::Log("no flock is set, so it serves the first in the scene", this);
    }
    // The fill goes through each perch's `group`, which may be found only in that perch's own
    // Start, hence the short wait.
    if (fillAtStart) StartCoroutine(FillPerches(0.1f));
}

void PerchGroup::releaseAllWithin(float minStay, float maxStay) {
    // A perch that is neither occupied nor claimed ends its routine without effect.
    for (const Ref<PerchPoint>& perch : Perches()) StartCoroutine(perch->HoldMember(minStay, maxStay));
}

void PerchGroup::searchAll() {
    // This calls the search directly, so it works even where `searchDelay` turns the regular
    // searching off. A search already waiting on a perch goes on beside it, and whichever comes
    // second finds the occupant and ends.
    for (const Ref<PerchPoint>& perch : Perches()) StartCoroutine(perch->SearchForMember(0, 2));
}

Routine PerchGroup::FillPerches(float delay) {
    co_await WaitForSeconds(delay);
    for (const Ref<PerchPoint>& perch : Perches()) perch->claimNow();
}

List<Ref<PerchPoint>> PerchGroup::Perches() const {
    List<Ref<PerchPoint>> perches;
    for (const Ref<Transform>& child : transform()->children()) {
        if (const Ref<PerchPoint> perch = child->GetComponent<PerchPoint>()) perches.Add(perch);
    }
    return perches;
}

void PerchPoint::Start() {
    // The group comes first, because both calls below read its settings.
    FindGroup();
    SearchLater();
    randomiseYaw();
}

void PerchPoint::FindGroup() {
    if (!group) group = transform()->parent()->GetComponent<PerchGroup>();
}

bool PerchPoint::FlockIsActive() const { return group->spawner->gameObject()->activeInHierarchy(); }

void PerchPoint::randomiseYaw() {
    if (!group->randomiseYaw) return;
    // Whole degrees from 0 to 359.
    transform()->SetEulerAngles(transform()->eulerAngles().WithY(static_cast<float>(Random::Range(0, 360))));
}

void PerchPoint::SearchLater() {
    if (group->searchDelay.x > 0) StartCoroutine(SearchForMember(group->searchDelay.x, group->searchDelay.y));
}

Routine PerchPoint::SearchForMember(float minWait, float maxWait) {
    co_await WaitForSeconds(Random::Range(minWait, maxWait));
    // The occupant is checked after the wait, since `claimNow` or another search may have filled
    // the perch meanwhile.
    if (!FlockIsActive() || occupant) co_return;  // an inactive flock ends the searching for good
    randomiseYaw();
    if (const Ref<FlyerAgent> member = ChooseMember()) {
        Claim(member);
    } else {
        SearchLater();
    }
}

// Without `preferNearest` the first suitable bird in list order wins. With it the order still
// counts: for a range of 5 to 20 and birds at 12, 3 and 8 metres, 12 is picked, then 3, and 8 is
// refused. In the order 3, 12, 8 the bird at 3 is refused as too near, and the one at 8 wins.
Ref<FlyerAgent> PerchPoint::ChooseMember() const {
    const Vector3 perch = transform()->position();
    Ref<FlyerAgent> best;
    // After the first pick, any nearer bird will do, even one inside the least range.
    float least = group->minLandingRange, most = group->maxLandingRange;
    for (const Ref<FlyerAgent>& member : group->spawner->members) {
        if (!IsAvailable(*member)) continue;
        const Vector3 position = member->transform()->position();
        if (group->onlyFromAbove && position.y <= perch.y) continue;
        const float distance = Vector3::Distance(position, perch);
        if (distance <= least || distance >= most) continue;
        if (!group->preferNearest) return member;
        best = member;
        least = Mathf::NegativeInfinity;
        most = distance;
    }
    return best;
}

// Range and height do not matter here, as the bird is not flown in. The next Update finds it at
// distance 0, where Settle marks it as settled and ends its flying.
void PerchPoint::claimNow() {
    if (!FlockIsActive() || occupant) return;
    Ref<FlyerAgent> last;
    for (const Ref<FlyerAgent>& member : group->spawner->members) {
        // The last available bird in the list wins. With A, B and C free, the first perch to be
        // filled takes C and the next takes B.
        if (IsAvailable(*member)) last = member;
    }
    if (!last) return SearchLater();
    Take(last);
    last->transform()->SetPosition(transform()->position());
    last->animation().Play(group->spawner->perchClip);
    StartCoroutine(HoldMember(group->stayTime.x, group->stayTime.y));
}

void PerchPoint::Take(const Ref<FlyerAgent>& member) {
    occupant = member;
    // Kept apart from `occupant` because it outlives a destroyed bird: that is how HoldMember
    // tells an abandoned perch from one that was never claimed.
    occupied = true;
    member->perched = true;
}

void PerchPoint::Claim(const Ref<FlyerAgent>& member) {
    Take(member);
    // The stay counts from the claim, not from the landing. Of a stay of 10 seconds, a bird that
    // needs 4 to arrive sits for 6.
    StartCoroutine(HoldMember(group->stayTime.x, group->stayTime.y));
}

void PerchPoint::Update() {
    // HoldMember clears `occupied` before the take-off, so a leaving bird is not steered back
    // while it is still the occupant.
    if (!FlockIsActive() || !occupied || !occupant) return;
    if (!occupant->gameObject()->activeInHierarchy()) StartCoroutine(HoldMember(0, 0));
    const float distance = Vector3::Distance(occupant->transform()->position(), transform()->position());
    if (distance >= approachDistance) {
        occupant->target = transform()->position();
        occupant->turnSpeed = 1;
    } else if (distance > settleDistance) {
        Approach(distance);
    } else {
        Settle(distance);
    }
}

void PerchPoint::Approach(float distance) {
    const FlyerFlockSpawner& flock = *group->spawner;
    if (group->approachClips) {
        occupant->animation().CrossFade(flock.flapClip, 0.5f);
        // It flaps from 5 metres down to 2, then soars until Settle takes over at half a metre.
        if (distance < glideDistance) occupant->animation().CrossFade(flock.soarClip, 0.5f);
    }
    occupant->targetSpeed = flock.maxSpeed * 0.5f;
    occupant->target = transform()->position();
    occupant->turnSpeed = group->landingTurnSpeed;
    // Stays off until TakeOff turns it on again.
    occupant->useRays = false;
}

void PerchPoint::Settle(float distance) {
    const FlyerFlockSpawner& flock = *group->spawner;
    Transform& bird = *occupant->transform();
    occupant->target = transform()->position();
    // `settled` lets the fade to the perch clip start once per landing rather than in every frame.
    if (distance < foldDistance && !settled) {
        settled = true;
        occupant->animation().CrossFade(flock.perchClip, 0.55f);
    }
    if (distance > restDistance) {
        occupant->targetSpeed = flock.minSpeed * group->approachSpeedFactor;
        const Vector3 gap = transform()->position() - bird.position();
        // Each frame closes a share of the gap, so the bird slows as it nears. With a frame of
        // 0.02 seconds, a speed of 5 and a factor of 0.5 the share is 0.05, which moves a bird 0.4
        // metres away by 0.02. Such steps never quite arrive, so `restDistance` ends them.
        bird.SetPosition(bird.position() + gap * Time::deltaTime() * occupant->speed * group->approachSpeedFactor);
    }
    occupant->flying = false;

    ++settleFrames;
    // The turn toward the perch's yaw starts gently and gains strength with the frames spent here.
    // At 0.02 seconds a frame, the 200th turns the bird by 0.02 of the remaining angle and the
    // 1000th by 0.1.
    const float share = static_cast<float>(settleFrames) * Time::deltaTime() * 0.005f;
    const Vector3 angles = bird.eulerAngles();
    bird.SetEulerAngles(angles.WithY(Mathf::LerpAngle(angles.y, transform()->eulerAngles().y, share)));
    occupant->turnSpeed = group->landingTurnSpeed;
}

Routine PerchPoint::HoldMember(float minStay, float maxStay) {
    co_await WaitForSeconds(Random::Range(minStay, maxStay));
    if (!FlockIsActive()) co_return;
    if (!occupant) {
        // Kept on purpose: a perch whose bird was destroyed is freed and searches again, where ending here would
        // leave it claimed by nobody for good.
        if (!occupied) co_return;
        occupied = settled = false;
        settleFrames = 0;
        SearchLater();
        occupant = nullptr;
        co_return;
    }
    settleFrames = 0;
    ShedFeathers();
    // Cleared before the take-off, while `occupant` must stay set because the feathers and TakeOff
    // both use it.
    occupied = settled = false;
    TakeOff();
    // Until this wait ends the occupant still blocks `claimNow` and any search.
    co_await WaitForSeconds(0.1f);
    SearchLater();
    occupant = nullptr;
}

void PerchPoint::ShedFeathers() const {
    if (!group->featherBurst) return;
    group->featherBurst->SetPosition(occupant->transform()->position());
    // None, one or two feathers. The burst is a single object that the whole group shares, so it
    // is moved to the bird first.
    group->featherBurst->GetComponent<ParticleSystem>()->Emit(Random::Range(0, 3));
}

void PerchPoint::TakeOff() {
    FlyerAgent& bird = *occupant;
    // From here on, this undoes what Approach and Settle changed on the bird.
    bird.useRays = true;
    bird.turnSpeed = group->spawner->maxTurnSpeed;
    bird.animation().CrossFade(group->spawner->soarClip, 0.2f);
    bird.diving = true;  // which gives the soar its quickest wing beat
    bird.speed = 0;
    bird.flying = true;
    bird.perched = false;
    bird.soar();
    // Follows `soar()`, so that a target set there cannot replace this height. From a perch at 12
    // the bird heads for 22.
    bird.target.y = transform()->position().y + takeOffClimb;
}

void PerchPoint::OnDrawGizmos() {
    // Drawing may come before Start has run, and the range below is read from the group.
    FindGroup();
    const Vector3 position = transform()->position(), angles = transform()->eulerAngles();
    Gizmos::SetColor(Color::yellow);
    // Kept on purpose: a bird removed while claimed would otherwise end the drawing with an error.
    if (occupied && occupant) Gizmos::DrawLine(position, occupant->transform()->position());
    if (angles.x != 0 || angles.z != 0) transform()->SetEulerAngles({0, angles.y, 0});
    Gizmos::DrawWireCube(position, Vector3::one * 0.2f);
    // The small box marks the side toward which a settled bird turns.
    Gizmos::DrawWireCube(position + transform()->forward() * 0.2f, Vector3::one * 0.1f);
    Gizmos::SetColor({1, 1, 0, 0.05f});
    Gizmos::DrawWireSphere(position, group->maxLandingRange);
}

}  // namespace orvenfold
