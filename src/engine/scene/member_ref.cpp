/*
 * Reads and writes fields and calls operations by name, using the class information of the object
 * at hand. The `MemberRef` functions let errors reach the caller, while `WiredCall` makes its call
 * inside `Guard` and ends up in the same `CallOperation`.
 */
#include "engine/scene/member_ref.h"

#include "engine/core/text.h"
#include "engine/scene/event.h"
#include "engine/scene/mono_behaviour.h"

namespace orvenfold {
namespace {

const Field& PlainField(const Object& object, std::string_view name) {
    const ClassInfo& info = object.classInfo();
    const Field* const field = info.FindField(name);
    if (!field) throw ArgumentError(UnknownName(Format("{} field", info.name), name, info.FieldNames()));
    // A listed field can still have a type without a getter, and such a field is refused for
    // reading and writing alike.
    if (!field->type->get) throw InvalidCastError(Format("{}.{} cannot be reached by name", info.name, name));
    return *field;
}

}  // namespace

void MemberRef::Call(const Value& argument) const { CallOperation(*target, member, argument); }

void MemberRef::CallOperation(Object& object, std::string_view operation, const Value& argument) {
    CallOperation(object, object.classInfo().RequireOperation(operation), argument);
}

void MemberRef::CallOperation(Object& object, const Operation& operation, const Value& argument) {
    const RecursionGuard depth;
    if (operation.takesArgument && argument.kind() == Value::Kind::None) {
        throw ArgumentError(Format("{}.{} needs an argument", object.classInfo().name, operation.name));
    }
    // An operation without `call` is a routine, which needs a `MonoBehaviour` to host it.
    if (operation.call) return operation.call(object, argument);
    Ref<MonoBehaviour>(ObjectAs<MonoBehaviour>(&object))->StartCoroutine(operation.makeRoutine(object, argument));
}

Value MemberRef::GetField(Object& object, std::string_view name) {
    const Field& field = PlainField(object, name);
    return field.type->get(field.address(&object));
}

void MemberRef::SetField(Object& object, std::string_view name, const Value& value) {
    const Field& field = PlainField(object, name);
    // `enabled` goes through `SetEnabled`, because a plain write to the field would bypass it.
    if (Behaviour* const behaviour = ObjectAs<Behaviour>(&object); behaviour && name == "enabled") {
        return behaviour->SetEnabled(value.As<bool>());
    }
    field.type->set(field.address(&object), value);
}

void WiredCall::Make(const Value& eventArgument) const {
    Object* const receiver = target.get();
    // A receiver that is gone makes the call a silent no-op.
    if (!receiver) return;
    // An argument set in the wiring wins: with 5 wired and 8 from the event, the operation gets 5.
    const Value& given = argument.kind() == Value::Kind::None ? eventArgument : argument;
    Guard(receiver, [&] { MemberRef::CallOperation(*receiver, operation, given); });
}

}  // namespace orvenfold
