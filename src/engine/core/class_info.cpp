/*
 * Keeps the run-time register of classes and looks up their members by name. `Register` merely
 * stores a describing function; the first call of `All` runs the stored functions and fixes the
 * sorted list that `Find` and `Census` use. A class registered after that call therefore stays
 * unknown to them.
 */
#include "engine/core/class_info.h"

#include <algorithm>

#include "engine/core/text.h"

namespace orvenfold {
namespace {

// The list is a local static so that it is built on first use. `Register` can then run while other
// source files initialise their globals, in whatever order that happens.
std::vector<const ClassInfo& (*)()>& Describers() {
    static std::vector<const ClassInfo& (*)()> describers;
    return describers;
}

// The result points into the vector, so it is valid only while the member list stays unchanged. If
// a name occurs twice, the first one is found.
template <class Member>
const Member* FindByName(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

template <class Member>
std::vector<std::string_view> Names(const std::vector<Member>& members) {
    std::vector<std::string_view> names;
    for (const Member& member : members) names.push_back(member.name);
    return names;
}

}  // namespace

const Field* ClassInfo::FindField(std::string_view fieldName) const { return FindByName(fields, fieldName); }

const Operation* ClassInfo::FindOperation(std::string_view operationName) const {
    return FindByName(operations, operationName);
}

const Operation& ClassInfo::RequireOperation(std::string_view operationName) const {
    const Operation* const operation = FindOperation(operationName);
    if (!operation) throw ArgumentError(UnknownName(Format("{} operation", name), operationName, OperationNames()));
    return *operation;
}

std::vector<std::string_view> ClassInfo::FieldNames() const { return Names(fields); }
std::vector<std::string_view> ClassInfo::OperationNames() const { return Names(operations); }

Object* ClassInfo::Create() const {
    if (!construct) throw ArgumentError(Format("{} is only a base class", name));
    Object* const object = construct();
    // The object is tied to this very `ClassInfo` before the caller sees it.
    object->SetClass(*this);
    return object;
}

const std::vector<const ClassInfo*>& ClassInfo::All() {
    static const std::vector<const ClassInfo*> all = [] {
        std::vector<const ClassInfo*> classes;
        for (const auto describe : Describers()) classes.push_back(&describe());
        std::ranges::sort(classes, {}, &ClassInfo::name);
        return classes;
    }();
    return all;
}

const ClassInfo* ClassInfo::Find(std::string_view className) {
    // The binary search relies on the order that `All` sets up. It yields the first name that is
    // not less than the wanted one, so the name must still be compared: among `Camera` and
    // `Light`, a search for `Door` lands on `Light` and gives null.
    const auto found = std::ranges::lower_bound(All(), className, {}, &ClassInfo::name);
    return found != All().end() && (*found)->name == className ? *found : nullptr;
}

std::map<std::string_view, int> ClassInfo::Census() {
    std::map<std::string_view, int> census;
    for (const ClassInfo* const info : All()) {
        if (info->liveCount != 0) census[info->name] = info->liveCount;
    }
    return census;
}

bool ClassInfo::Register(const ClassInfo& (*describe)()) {
    Describers().push_back(describe);
    return true;
}

}  // namespace orvenfold
