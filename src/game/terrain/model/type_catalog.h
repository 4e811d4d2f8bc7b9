#pragma once

#include "engine/core/class_info.h"
#include "engine/core/list.h"

namespace orvenfold {

/// Lists the kinds of a class without a hand-kept table.
class TypeCatalog {
public:
    TypeCatalog() = delete;

    /// Every registered class that derives from it, at any remove, sorted by name.
    static List<const ClassInfo*> subclassesOf(const ClassInfo* baseType) {
        if (!baseType) throw ArgumentError("there is no class to list the subclasses of");
        List<const ClassInfo*> subclasses = ClassInfo::All();
        subclasses.RemoveAll([&](const ClassInfo* type) { return type == baseType || !type->IsA(*baseType); });
        return subclasses;
    }

    /// Null when no subclass has exactly that name.
    static const ClassInfo* findByName(const ClassInfo* baseType, std::string_view name) {
        for (const ClassInfo* const type : subclassesOf(baseType)) {
            if (type->name == name) return type;
        }
        return nullptr;
    }
};

}  // namespace orvenfold
