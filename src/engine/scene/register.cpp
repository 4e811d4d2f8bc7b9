/*
 * Fills a class's lists of fields and operations, starting from copies of its base's.
 * `InheritClass` has to come before the class's own members, because only `AddMember` removes an
 * entry of the same name, and the base must already be complete.
 */
#include "engine/scene/register.h"

namespace orvenfold {
namespace {

/// A derived class's member hides its base's of the same name.
template <class Member>
void AddMember(std::vector<Member>& members, const Member& member) {
    std::erase_if(members, [&](const Member& other) { return other.name == member.name; });
    members.push_back(member);
}

}  // namespace

void Reflection::InheritClass(ClassInfo& info, const ClassInfo& base) {
    info.base = &base;
    info.fields.insert(info.fields.begin(), base.fields.begin(), base.fields.end());
    info.operations.insert(info.operations.begin(), base.operations.begin(), base.operations.end());
}

void Reflection::AddField(ClassInfo& info, Field field) {
    // The name is trimmed before duplicates are compared, so `speed_` is listed as "speed" and
    // replaces an inherited "speed".
    if (field.name.ends_with('_')) field.name.remove_suffix(1);
    AddMember(info.fields, field);
}

void Reflection::AddOperation(ClassInfo& info, Operation operation) { AddMember(info.operations, operation); }

}  // namespace orvenfold
