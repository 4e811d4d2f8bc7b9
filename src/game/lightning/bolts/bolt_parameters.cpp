/*
 * Holds the limits for each quality level and applies them when a record's generations are set.
 * The limits are looked up at that moment, so a later change of level or setting does not touch a
 * count already stored. Each kind of record also picks its shared generator on construction.
 */
#include "game/lightning/bolts/bolt_parameters.h"

#include "engine/render/quality_settings.h"
#include "game/lightning/bolts/bolt_generators.h"

namespace orvenfold {
namespace {

/// The last row serves all higher levels too.
constexpr std::array<BoltQualityLimits, 7> limitsByLevel{{
    {3, 0, 0},
    {4, 0, 0},
    {5, 0.1f, 0},
    {5, 0.1f, 0},
    {6, 0.05f, 0.1f},
    {7, 0.025f, 0.05f},
    {8, 0.025f, 0.05f},
}};

/// A row for each quality level that the project had when the table was first needed.
struct BoltQualityTable {
    List<BoltQualityLimits> rows{QualitySettings::names().size(), limitsByLevel.back()};

    BoltQualityTable() {
        // With 9 levels, rows 0 to 6 are copied and rows 7 and 8 keep the last row they were
        // filled with; with 4 levels just the first four are copied.
        std::copy_n(limitsByLevel.begin(), Mathf::Min(rows.size(), limitsByLevel.size()), rows.begin());
    }
};

}  // namespace

std::optional<BoltQualityLimits> BoltQualityLimits::For(BoltQualitySetting setting) {
    if (setting == BoltQualitySetting::UseEmitterValues) return std::nullopt;
    const List<BoltQualityLimits>& rows = Global<BoltQualityTable>().rows;
    const int level = QualitySettings::GetQualityLevel();
    if (level >= 0 && level < rows.size()) return rows[level];
    Debug::LogError(Format("lightning has no limits for quality level {}", level));
    return std::nullopt;
}

BoltParameters::BoltParameters() : Generator(&Global<BoltSubdivider>()) {}

void BoltParameters::SetGenerations(int generations) {
    if (generations <= 0) TrunkWidth = 0;
    const std::optional<BoltQualityLimits> limits = BoltQualityLimits::For(QualitySetting);
    // Under a limit of 5 a request for 8 becomes 5; without limits a request for 12 becomes 8.
    generations_ = Mathf::Clamp(generations, 0, limits ? limits->MaxGenerations : mostGenerations);
}

PathBoltParameters::PathBoltParameters() { Generator = &Global<PathBoltBuilder>(); }

PathBoltParameters& PathBoltParameters::From(BoltParameters& record) {
    auto* const path = dynamic_cast<PathBoltParameters*>(&record);
    if (!path) throw InvalidCastError("a bolt along a path needs PathBoltParameters");
    return *path;
}

}  // namespace orvenfold
