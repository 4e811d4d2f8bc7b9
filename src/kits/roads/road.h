#pragma once

#include "engine/scene/mono_behaviour.h"

namespace orvenfold {

class MeshFilter;
class MeshRenderer;

/// A smooth line through markers, which are points of the world, and the strip of surface along it.
class Road : public MonoBehaviour {
public:
    using Required = Classes<MeshFilter, MeshRenderer>;

    static constexpr float defaultWidth = 5;

    float width = defaultWidth;  // metres

    const List<Vector3>& markers() const { return markers_; }
    void AddMarker(Vector3 position);
    /// Between the two markers whose stretch of road passes nearest.
    void InsertMarker(Vector3 position);
    /// Does nothing when there is no such marker.
    void DeleteMarker(int index);

    /// The point so many metres from the start; beyond an end, that end. The search begins at `element` and leaves it
    /// where it ended, which makes a steady drive cheap. A road without markers raises `IndexError`.
    Vector3 PositionAt(float distance, int& element) const;

    /// Shows the surface as the markers now stand. Its texture runs once across, and repeats along in squares.
    void BuildSurface();
    void RemoveSurface();

    REFLECT(Road, MonoBehaviour, width, markers_)

private:
    struct Station {
        Vector3 position;
        float distance;  // metres from the start
    };

    void Awake() { Survey(); }
    /// Works the centre line out from the markers.
    void Survey();

    List<Vector3> markers_;
    List<Station> stations_;  // an element is the straight piece from one to the next
};

}  // namespace orvenfold
