/*
 * Keeps timed marks of where the object has been and turns them into ribbon points. LateUpdate
 * first trims the old end, then adds a mark in front once the object has moved far enough.
 */
#include "engine/render/effects/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(TrailRenderer)

void TrailRenderer::LateUpdate() {
    ShortenTail(Time::time() - time);
    const Vector3 here = transform()->position();
    if (marks_.empty() || Vector3::Distance(marks_.front().position, here) > minVertexDistance) {
        marks_.push_front({here, Time::time()});
    }
}

void TrailRenderer::OnDisable() {
    marks_.clear();
    EffectRenderer::OnDisable();
}

void TrailRenderer::ShortenTail(float oldestTime) {
    while (!marks_.empty() && marks_.back().time < oldestTime) {
        const Mark expired = marks_.back();
        marks_.pop_back();
        if (marks_.empty() || marks_.back().time <= oldestTime) continue;

        // The end glides toward the next mark, where dropping whole marks would make it jump.
        const Mark next = marks_.back();
        // With marks at 1 s and 2 s and a limit of 1.25 s, the new end lies a quarter of the way
        // along. Its time equals the limit, which ends the loop.
        const float share = Mathf::InverseLerp(expired.time, next.time, oldestTime);
        marks_.push_back({Vector3::Lerp(expired.position, next.position, share), oldestTime});
    }
}

std::vector<Vector3> TrailRenderer::Points() const {
    std::vector<Vector3> points{transform()->position()};
    points.reserve(marks_.size() + 1);
    for (const Mark& mark : marks_) {
        // Skips a mark at the object's own place, which would give a segment without length.
        if (mark.position != points.back()) points.push_back(mark.position);
    }
    return points;
}

}  // namespace orvenfold
