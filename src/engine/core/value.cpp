/*
 * Lets a value out as a number only if it holds a number or a truth value, and otherwise raises an
 * error that names the kind held and the type wanted.
 */
#include "engine/core/value.h"

#include "engine/core/text.h"
#include "engine/math/mathf.h"

namespace orvenfold {

double Value::Number(const std::type_info& wanted) const {
    if (kind_ != Kind::Number && kind_ != Kind::Bool) Refuse(wanted);
    return number_;
}

int Value::Integer(const std::type_info& wanted) const { return ToInt(Number(wanted)); }

void Value::Refuse(const std::type_info& wanted) const {
    // Indexed by `Kind`, so the order must match the enumeration's.
    constexpr std::string_view kinds[] = {"nothing", "a truth value", "a number",
                                          "a text",  "this object",   "this value"};
    throw InvalidCastError(Format("invalid cast: {} as {}", kinds[static_cast<int>(kind_)], TypeName(wanted)));
}

}  // namespace orvenfold
