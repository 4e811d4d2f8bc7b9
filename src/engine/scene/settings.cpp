/*
 * Keeps the settings records of each scope and applies new values in two stages. The constructor
 * of PendingSettings fills fresh defaults from a map and may throw; Install then puts them in
 * force.
 */
#include "engine/scene/settings.h"

#include "engine/core/serial.h"
#include "engine/core/text.h"

namespace orvenfold {

std::vector<SettingsRecord>& SettingsRecord::In(SettingsScope scope) {
    // Created on first use, so records can be added even during static initialization.
    static std::vector<SettingsRecord> ofProject, ofScene;
    return scope == SettingsScope::Project ? ofProject : ofScene;
}

PendingSettings::PendingSettings(SettingsScope scope, const Node& map, Reader& reader) : scope_(scope) {
    std::vector<std::string_view> names;
    for (const SettingsRecord& record : SettingsRecord::In(scope)) {
        void* const values = values_.emplace_back(record.makeDefault()).get();
        for (const Field& field : record.info().fields) {
            names.push_back(field.name);
            if (const Node* const entry = map.Find(field.name)) field.type->read(field.address(values), *entry, reader);
        }
    }
    for (const Node& entry : map.AsMap()) {
        if (std::ranges::count(names, entry.key) == 0) entry.Fail(UnknownName("setting", entry.key, names));
    }
}

void PendingSettings::Install() {
    // Values match records by position, so the scope's list must not change between construction
    // and this call.
    for (size_t i = 0; i < values_.size(); ++i) SettingsRecord::In(scope_)[i].install(values_[i].get());
}

}  // namespace orvenfold
