#pragma once

#include <string_view>

#include "level/runtime/base_component.h"
#include "level/runtime/component_interfaces.h"
#include "platform/assets/asset.h"

namespace Varkel {

/// A kind of level component. Level files name it by its class; docs/levels.md shows how to add one.
class ComponentDefinition : public Asset {
    VARKEL_TYPE(ComponentDefinition, Asset);

public:
    /// The `BaseComponent` class that records of this kind are read into.
    virtual const TypeInfo& DataType() const = 0;

    /// The one definition of a kind. "Timer" also finds `TimerComponent`. Null without such a kind.
    static ComponentDefinition* Find(std::string_view name);
};

/// Base of a kind whose record is `Kind::Data`.
template <class Kind>
class ComponentKind : public ComponentDefinition {
public:
    const TypeInfo& DataType() const override { return Kind::Data::StaticType(); }
};

}  // namespace Varkel

/// Describes a kind and the stored fields of its `Data`, in a .cpp that includes platform/reflect/describe.h.
#define VARKEL_COMPONENT(Kind, ...) \
    VARKEL_FIELDS(Kind);            \
    VARKEL_FIELDS(Kind::Data, __VA_ARGS__)
