/*
 * Keeps the project's table of quality levels and a working copy of the chosen row. Readers and
 * setters go through current(), which makes the copy on first use, so single changes leave the
 * table as it was.
 */
#include "engine/render/quality_settings.h"

#include "engine/scene/register.h"

namespace orvenfold {
namespace {

struct QualityTable {
    // Name, point lights, shadow distance and resolution, soft shadows, anti-aliasing
    List<QualityLevel> qualityLevels = {
        {"Lowest", 1, 15, 0, false, false},   {"Low", 2, 30, 512, false, false},  {"Modest", 2, 50, 1024, false, false},
        {"Medium", 4, 80, 1024, false, true}, {"High", 4, 110, 1024, true, true}, {"Highest", 4, 150, 2048, true, true},
    };
    // An index into the rows above, counted from 0: 4 is "High".
    int qualityLevel = 4;

    RECORD(QualityTable, qualityLevels, qualityLevel)

    std::optional<QualityLevel> inForce;  // a copy of the row, made when first asked for
};

}  // namespace

PROJECT_SETTINGS(QualityTable)

List<std::string> QualitySettings::names() {
    List<std::string> names;
    for (const QualityLevel& level : Global<QualityTable>().qualityLevels) names.Add(level.name);
    return names;
}

int QualitySettings::GetQualityLevel() { return Global<QualityTable>().qualityLevel; }

void QualitySettings::SetQualityLevel(int level) {
    QualityTable& table = Global<QualityTable>();
    // The clamp below needs at least one row, so an empty table gets one with the default values.
    if (table.qualityLevels.empty()) table.qualityLevels.Add({});
    table.qualityLevel = Mathf::Clamp(level, 0, table.qualityLevels.size() - 1);
    // Choosing a level, even the present one, discards changes made through current(). With six
    // rows, level 9 gives row 5.
    table.inForce = table.qualityLevels[table.qualityLevel];
}

QualityLevel& QualitySettings::current() {
    QualityTable& table = Global<QualityTable>();
    if (!table.inForce) SetQualityLevel(table.qualityLevel);
    return *table.inForce;
}

}  // namespace orvenfold
