/*
 * Moves the listed fields of an object or record to and from nodes, and from an original to its
 * copy. Each walk follows the class's field list and hands each field's address to its type's own
 * functions, along with the reader, writer or copier for nested values.
 */
#include "engine/core/serial.h"

#include "engine/core/text.h"

namespace orvenfold {

// Entries are applied in the map's order, so fields named before a faulty entry have already been
// set.
void Reader::ReadFields(void* owner, const ClassInfo& info, const Node& map) {
    for (const Node& entry : map.AsMap()) {
        const Field* const field = info.FindField(entry.key);
        if (!field) entry.Fail(UnknownName(Format("{} field", info.name), entry.key, info.FieldNames()));
        field->type->read(field->address(owner), entry, *this);
    }
}

Node Writer::WriteFields(const void* owner, const ClassInfo& info) const {
    const RecursionGuard depth;
    Node map = Node::Map();
    for (const Field& field : info.fields) {
        map.Add(field.name, field.type->write(field.address(const_cast<void*>(owner)), *this));
    }
    return map;
}

void Copier::CopyFields(void* to, const void* from, const ClassInfo& info) {
    const RecursionGuard depth;
    for (const Field& field : info.fields) {
        field.type->copy(field.address(to), field.address(const_cast<void*>(from)), *this);
    }
}

void Copier::Finish() {
    // Steps run in the order they were added. A step must not add another, since growing the
    // vector would invalidate this loop.
    for (const auto& step : lastSteps_) step();
}

}  // namespace orvenfold
