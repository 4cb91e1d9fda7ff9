#pragma once

// What a header needs to declare a described type. The description goes in the type's .cpp: see describe.h.

namespace Varkel {

struct TypeInfo;

template <class T>
class TypeBuilder;

/// A value together with its type.
struct Instance {
    const TypeInfo* type = nullptr;
    void* address = nullptr;
};

/// Base of the described types that are handled through a base class and so must be asked what they are.
class Reflected {
public:
    virtual ~Reflected() = default;

    /// The most derived described type, and the address its field offsets count from.
    virtual Instance Reflect() const = 0;

    const TypeInfo& GetType() const { return *Reflect().type; }
};

}  // namespace Varkel

/// Declares a plain described record, with its described base if it has one. What follows it is public.
#define VARKEL_RECORD(Type, ...)                                 \
public:                                                          \
    using Self = Type;                                           \
    using Super = VARKEL_FIRST(__VA_ARGS__ __VA_OPT__(, ) void); \
    static const ::Varkel::TypeInfo& StaticType();               \
    static void Describe(::Varkel::TypeBuilder<Type>& type)

/// Declares a described class that derives from `Reflected`, as every `Object` does. What follows it is public.
#define VARKEL_TYPE(Type, ...)                           \
public:                                                  \
    ::Varkel::Instance Reflect() const override {        \
        return {&StaticType(), const_cast<Type*>(this)}; \
    }                                                    \
    VARKEL_RECORD(Type, __VA_ARGS__)

#define VARKEL_FIRST(first, ...) first
