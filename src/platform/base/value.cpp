/*
 * Gives a run-time value its text and its equality, and raises the errors for a failed read. The
 * kind is the index of the alternative held, so `Kind` and `Variant` must keep the same order.
 */
#include "platform/base/value.h"

#include <fmt/core.h>

#include "platform/reflect/describe.h"

namespace Varkel {

std::string Value::ToString() const {
    switch (GetKind()) {
        case Kind::None: break;
        case Kind::Bool: return AsBool() ? "True" : "False";
        case Kind::Float: return fmt::format("{}", AsFloat());
        case Kind::Int: return std::to_string(AsInt());
        case Kind::String: return AsString();
        case Kind::Vector: return fmt::format("({:.2f}, {:.2f}, {:.2f})", AsVector().x, AsVector().y, AsVector().z);
        case Kind::Color: {
            const Color& color = AsColor();
            return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
        }
        // A destroyed object leaves its id behind and prints as "null".
        case Kind::Object: return TryObject<Object>() ? FullTypeName(typeid(*TryObject<Object>())) : "null";
        case Kind::Boxed: return FullTypeName(Expect<Kind::Boxed>().type());
    }
    return "";
}

bool Value::operator==(const Value& other) const {
    const auto equals = [&]<class T>(const T& mine) {
        if constexpr (std::is_same_v<T, std::any>) {
            // `std::any` has no `==`, so comparing here would not compile; a boxed value is
            // unequal even to itself.
            return false;
        } else {
            return mine == std::get<T>(other._value);
        }
    };
    // The kinds go first: `std::get` in the lambda throws when the other value holds a different
    // alternative.
    return GetKind() == other.GetKind() && std::visit(equals, _value);
}

void Value::FailCast(const std::type_info& wanted) const {
    if (IsNone())
        throw NullReferenceError(fmt::format("There is no value where a {} is needed.", FullTypeName(wanted)));
    throw InvalidCastError(fmt::format("Specified cast is not valid: {} \"{}\" is not a {}.", EnumName(GetKind()),
                                       ToString(), FullTypeName(wanted)));
}

}  // namespace Varkel
