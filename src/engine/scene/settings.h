#pragma once

#include <memory>
#include <vector>

#include "engine/core/class_info.h"

namespace orvenfold {

enum class SettingsScope {
    Project,  ///< Keys of content/project.yaml, read as the runtime starts.
    Scene,    ///< Keys of a scene's `settings`. Replacing the scene puts the defaults back first.
};

/// A `RECORD` whose fields are settings, and which lives as its `Global`. A service declares one in its .cpp file with
/// `PROJECT_SETTINGS(Type)` or `SCENE_SETTINGS(Type)`; all records of a scope share one map, so field names must
/// differ.
struct SettingsRecord {
    const ClassInfo& (*info)();
    void* (*current)();
    std::shared_ptr<void> (*makeDefault)();
    void (*install)(void* values);

    static std::vector<SettingsRecord>& In(SettingsScope scope);
};

/// The values of all of a scope's records, read but not yet in force.
class PendingSettings {
public:
    /// Raises `ContentError`.
    PendingSettings(SettingsScope scope, const Node& map, Reader& reader);
    void Install();

private:
    SettingsScope scope_;
    std::vector<std::shared_ptr<void>> values_;
};

}  // namespace orvenfold
