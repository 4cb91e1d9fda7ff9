#pragma once

#include <string>

#include "platform/reflect/type_info.h"

namespace Varkel {

/// Describes an input or an output of a component kind, for tools.
struct LogicSlot {
    std::string name;
    int id = 0;
    const TypeInfo* parameter = nullptr;   ///< Null when it takes nothing.
    const TypeInfo* returnType = nullptr;  ///< Null when it answers nothing.
    bool hidden = false;

    /// The name, and on a second line the signature, as in "float->void".
    std::string ToString() const { return name + "\n" + NameOf(parameter) + "->" + NameOf(returnType); }

private:
    static std::string NameOf(const TypeInfo* type) { return type ? type->name : "void"; }
};

}  // namespace Varkel
