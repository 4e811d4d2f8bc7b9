/*
 * Rebuilds the name lists of a project and its groups, clears a region's places and stamps the
 * time.
 */
#include "game/terrain/model/map_area/map_project.h"

#include "engine/platform/clock.h"
#include "game/terrain/model/curves/curve_setting.h"

namespace orvenfold {
namespace {

// Names keep the order of the records, so an index serves both lists. Each pointer must be set.
template <class Record>
List<std::string> NamesOf(const List<Shared<Record>>& records) {
    List<std::string> names;
    for (const Shared<Record>& record : records) names.Add(record->name);
    return names;
}

}  // namespace

// The name and the export settings stay.
void MapRegion::resetRegion() {
    firstCorner.reset();
    secondCorner.reset();
    centre.reset();
    pixel.reset();
}

AnimationCurve MapRegion::makeLinearCurve(const AnimationCurve& curve) { return LinearCurveBuilder::makeLinear(curve); }

void MapRegionGroup::refreshRegionNames() { regionNames = NamesOf(regions); }

void MapAreaProject::refreshGroupNames() { groupNames = NamesOf(regionGroups); }

void RunTimeStamp::stampNow() {
    // One reading serves all three fields.
    const DateTime now = DateTime::Now();
    extra = 0;
    day = now.day;
    hour = now.hour;
    minute = now.minute;
}

}  // namespace orvenfold
