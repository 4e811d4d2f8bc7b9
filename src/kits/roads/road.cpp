/*
 * Turns a road's markers into a smooth centre line, finds points on it and builds a strip of mesh
 * along it. Each change of the markers runs Survey, which lays out the stations afresh;
 * PositionAt, InsertMarker and BuildSurface all read those. The stations are in world space, and
 * their distances never fall from one to the next. The surface does not follow a change of markers
 * until BuildSurface is called again.
 */
#include "kits/roads/road.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/register.h"

namespace orvenfold {
namespace {

constexpr int elementsPerStretch = 24;  // between two markers

/// A cubic from marker `index` to the next. At each it runs parallel to the line between that marker's neighbours, at
/// a pace that suits the stretch's own length, so a short stretch beside a long one does not loop.
Vector3 AlongStretch(const List<Vector3>& markers, int index, float t) {
    const Vector3 from = markers[index], to = markers[index + 1];
    const float reach = Vector3::Distance(from, to) / 3;
    // An end marker stands in for its missing neighbour, so the first stretch sets off straight at
    // the second marker, and a road of two markers is a straight line.
    const Vector3 leaving = from + (to - markers[std::max(index - 1, 0)]).normalized() * reach;
    const Vector3 arriving = to - (markers[std::min(index + 2, markers.size() - 1)] - from).normalized() * reach;
    const float s = 1 - t;
    return from * (s * s * s) + leaving * (3 * s * s * t) + arriving * (3 * s * t * t) + to * (t * t * t);
}

}  // namespace

REGISTER(Road)

void Road::AddMarker(Vector3 position) {
    markers_.Add(position);
    Survey();
}

void Road::InsertMarker(Vector3 position) {
    if (markers_.size() < 2) return AddMarker(position);

    const auto gapTo = [&](int element) {
        const Vector3 from = stations_[element].position, along = stations_[element + 1].position - from;
        const float length = along.sqrMagnitude();
        // `length` is squared, as the division needs. A piece without length, from markers on one
        // spot, counts as its start.
        const float t = length > 0 ? Mathf::Clamp01(Vector3::Dot(position - from, along) / length) : 0;
        return Vector3::Distance(position, from + along * t);
    };
    int nearest = 0;
    for (int element = 1; element < stations_.size() - 1; ++element) {
        if (gapTo(element) < gapTo(nearest)) nearest = element;
    }
    // Element 30 lies in stretch 30 / 24 = 1, between markers 1 and 2, so the new marker becomes
    // number 2. A point beyond an end still goes inside the end stretch.
    markers_.Insert(nearest / elementsPerStretch + 1, position);
    Survey();
}

void Road::DeleteMarker(int index) {
    if (index < 0 || index >= markers_.size()) return;
    markers_.RemoveAt(index);
    Survey();
}

Vector3 Road::PositionAt(float distance, int& element) const {
    const int lastElement = stations_.size() - 2;
    // A single station makes no element, so its point is the answer and `element` stays as it was.
    if (lastElement < 0) return stations_[0].position;

    // Lets a caller keep its `element` after markers were deleted.
    element = std::clamp(element, 0, lastElement);
    while (element > 0 && distance < stations_[element].distance) --element;
    while (element < lastElement && distance > stations_[element + 1].distance) ++element;
    const Station &from = stations_[element], &to = stations_[element + 1];
    return Vector3::Lerp(from.position, to.position, Mathf::InverseLerp(from.distance, to.distance, distance));
}

void Road::BuildSurface() {
    List<Vector3> vertices;
    List<Vector2> uv;
    List<int> triangles;
    for (int i = 0; i < stations_.size(); ++i) {
        // Taken across both neighbours, so that the edges bend evenly; at an end, the station
        // itself replaces the missing one.
        const Vector3 ahead =
            stations_[std::min(i + 1, stations_.size() - 1)].position - stations_[std::max(i - 1, 0)].position;
        const Vector3 across = Vector3::Cross(Vector3::up, ahead).normalized() * width;
        for (const float side : {0.f, 1.f}) {
            vertices.Add(transform()->InverseTransformPoint(stations_[i].position + across * (side - 0.5f)));
            uv.Add({side, stations_[i].distance / width});
        }
        const int left = 2 * i, right = left + 1;
        // Station 1 makes the triangles 0, 2, 3 and 0, 3, 1.
        if (i > 0) triangles.AddRange({left - 2, left, right, left - 2, right, right - 2});
    }

    const Ref<Mesh> surface = New<Mesh>();
    surface->SetVertices(std::move(vertices));
    surface->SetUv(std::move(uv));
    surface->SetTriangles(std::move(triangles));
    surface->RecalculateNormals();
    GetComponent<MeshFilter>()->SetSharedMesh(surface);
}

void Road::RemoveSurface() { GetComponent<MeshFilter>()->SetSharedMesh(nullptr); }

void Road::Survey() {
    stations_.Clear();
    if (markers_.empty()) return;

    stations_.Add({markers_[0], 0});
    for (int stretch = 0; stretch < markers_.size() - 1; ++stretch) {
        // Step 0 would repeat the point that ended the stretch before. Three markers give 1 + 2 *
        // 24 = 49 stations.
        for (int step = 1; step <= elementsPerStretch; ++step) {
            const Vector3 position = AlongStretch(markers_, stretch, static_cast<float>(step) / elementsPerStretch);
            const Station& last = stations_.Last();
            stations_.Add({position, last.distance + Vector3::Distance(last.position, position)});
        }
    }
}

}  // namespace orvenfold
