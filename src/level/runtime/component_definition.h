#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>
#include <utility>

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

    /// Said of a kind whose plain inputs or outputs are not known, so that any plain number is taken.
    static constexpr int kUnknownCount = -1;
    /// Numbers from 0 to this are the plain inputs and outputs. A number outside them is a channel of a kind's own,
    /// such as a spawner's outputs for its objects' slots, and only a kind that declares it has it.
    static constexpr int kHighestPlainNumber = 63;
    /// One past the highest input of `enum Input`, or 1 for a kind that only answers what it is (input 0).
    virtual int InputCount() const { return kUnknownCount; }
    /// One past the highest output of `enum Output`.
    virtual int OutputCount() const { return kUnknownCount; }

    /// Whether `number` is one of the first `count` plain numbers, or any plain one for `kUnknownCount`.
    static bool IsPlain(int count, int number) {
        return number >= 0 && number <= kHighestPlainNumber && (count == kUnknownCount || number < count);
    }
    /// Whether a link may arrive at input `number` of `record`, a record of this kind.
    bool HasInput(const BaseComponent& record, int number) const {
        return IsPlain(InputCount(), number) || HasInputChannel(record, number);
    }
    /// Whether a link may leave by output `number` of `record`, a record of this kind.
    bool HasOutput(const BaseComponent& record, int number) const {
        return IsPlain(OutputCount(), number) || HasOutputChannel(record, number);
    }

    /// The one definition of a kind. "Timer" also finds `TimerComponent`. Null without such a kind.
    static ComponentDefinition* Find(std::string_view name);

protected:
    /// Inputs and outputs that the record has besides its plain ones.
    virtual bool HasInputChannel(const BaseComponent&, int) const { return false; }
    virtual bool HasOutputChannel(const BaseComponent&, int) const { return false; }
};

namespace ComponentNumbers {

/// Whether `V` is a named enumerator: the compiler spells an unnamed value as a cast, "(Type)5".
template <auto V>
constexpr bool IsNamed() {
    const std::string_view name = __PRETTY_FUNCTION__;
    const std::size_t value = name.rfind("V = ");
    return value != std::string_view::npos && name[value + 4] != '(';
}

template <class E, int... I>
constexpr int OnePastHighest(std::integer_sequence<int, I...>) {
    int count = 0;
    ((count = IsNamed<static_cast<E>(I)>() ? I + 1 : count), ...);
    return count;
}

/// An enum without a plain number leaves the plain numbers to the kind, as a list does with its element indices.
template <class E>
constexpr int Count() {
    const int count =
        OnePastHighest<E>(std::make_integer_sequence<int, ComponentDefinition::kHighestPlainNumber + 1>());
    return count == 0 ? ComponentDefinition::kUnknownCount : count;
}

template <class T>
concept HasInputs = std::is_enum_v<typename T::Input>;
template <class T>
concept HasOutputs = std::is_enum_v<typename T::Output>;

template <class T>
concept HasInputChannels = requires(const T& record, int number) {
    { record.HasInputChannel(number) } -> std::same_as<bool>;
};
template <class T>
concept HasOutputChannels = requires(const T& record, int number) {
    { record.HasOutputChannel(number) } -> std::same_as<bool>;
};

}  // namespace ComponentNumbers

/// Base of a kind whose record is `Kind::Data`. Its `enum Input` and `enum Output`, on the kind or on its record,
/// give the plain numbers that level files may link. A record with channels besides says which by
/// `bool HasInputChannel(int) const` and `bool HasOutputChannel(int) const`.
template <class Kind>
class ComponentKind : public ComponentDefinition {
public:
    const TypeInfo& DataType() const override { return Kind::Data::StaticType(); }

    int InputCount() const override {
        using Data = typename Kind::Data;
        if constexpr (ComponentNumbers::HasInputs<Kind>) {
            return ComponentNumbers::Count<typename Kind::Input>();
        } else if constexpr (ComponentNumbers::HasInputs<Data>) {
            return ComponentNumbers::Count<typename Data::Input>();
        } else if constexpr (std::is_same_v<decltype(&Data::HandleInput),
                                            Value (BaseComponent::*)(ILogicComponent*, int, const Value&)>) {
            return 1;
        } else {
            return kUnknownCount;
        }
    }

    int OutputCount() const override {
        if constexpr (ComponentNumbers::HasOutputs<Kind>) {
            return ComponentNumbers::Count<typename Kind::Output>();
        } else if constexpr (ComponentNumbers::HasOutputs<typename Kind::Data>) {
            return ComponentNumbers::Count<typename Kind::Data::Output>();
        } else {
            return kUnknownCount;
        }
    }

protected:
    bool HasInputChannel(const BaseComponent& record, int number) const override {
        if constexpr (ComponentNumbers::HasInputChannels<typename Kind::Data>) {
            return static_cast<const typename Kind::Data&>(record).HasInputChannel(number);
        } else {
            return false;
        }
    }

    bool HasOutputChannel(const BaseComponent& record, int number) const override {
        if constexpr (ComponentNumbers::HasOutputChannels<typename Kind::Data>) {
            return static_cast<const typename Kind::Data&>(record).HasOutputChannel(number);
        } else {
            return false;
        }
    }
};

}  // namespace Varkel

/// Describes a kind and the stored fields of its `Data`, in a .cpp that includes platform/reflect/describe.h.
#define VARKEL_COMPONENT(Kind, ...) \
    VARKEL_FIELDS(Kind);            \
    VARKEL_FIELDS(Kind::Data, __VA_ARGS__)
