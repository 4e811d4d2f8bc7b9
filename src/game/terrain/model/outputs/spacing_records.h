#pragma once

#include <unordered_map>

#include "engine/engine.h"

namespace orvenfold {

/// Where a tree or an object stands and how much room it takes.
struct GeneratorAuxSettings {
    Vector3 position;  // world
    Vector3 rotation;  // Euler degrees
    Vector3 size;      // x is the spacing radius in metres

    // Only carried along
    Vector3 extraVector;
    int numberA = 0, numberB = 0;
    bool flag = false;

    RECORD(GeneratorAuxSettings, position, rotation, size, extraVector, numberA, numberB, flag)
};

/// Among whose placements an entry keeps its distance. Any other value means no test.
enum class SpacingScope { Entry, Layer, Group, Generator };

/// The placements accepted so far, indexed so that a test looks only at those nearby.
class SpacingRecords {
public:
    const List<GeneratorAuxSettings>& records() const { return records_; }
    int size() const { return records_.size(); }

    /// False when a record is nearer than both its own radius and the candidate's.
    bool HasRoomFor(const GeneratorAuxSettings& candidate) const;
    void Add(const GeneratorAuxSettings& record);
    void Clear() { *this = SpacingRecords(); }

private:
    List<GeneratorAuxSettings> records_;
    // A record is filed in the grid whose cells are the next power of two above its radius, so in each grid only the
    // nine cells round a candidate can hold one that refuses it.
    List<int> gridLevels_;
    std::unordered_multimap<uint64_t, int> cells_;
};

/// Spelt as the list of its records.
ORVENFOLD_DECLARE_CODEC(SpacingRecords)

}  // namespace orvenfold
