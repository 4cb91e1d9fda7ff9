#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/containers/exposed_list.h"
#include "platform/base/object.h"
#include "platform/base/ordered_map.h"
#include "platform/math/math.h"

namespace Varkel {

class Component;

/// A read and write handle on one float member of an object, bound by name.
class Property {
public:
    Property() = default;
    /// Throws `ArgumentError` when the object's type has no float of that name.
    Property(Object& target, std::string_view name);

    float Get() const;
    void Set(float value) const;
    void UpdateOriginal() { _originalValue = Get(); }
    float OriginalValue() const { return _originalValue; }
    Object* Target() const { return target.Get(); }

private:
    float* Address() const;

    float _originalValue = 0;
    std::ptrdiff_t field = 0;
    Ref<Object> target;
};

/// A kind of timed effect: the values it scales on a character. The same object groups its modifiers, so it must be
/// an `Object`.
class IModifierDescription {
public:
    virtual ~IModifierDescription() = default;
    virtual std::vector<Property> FindMethods(Component& target) = 0;
};

/// One application: scale by `amount` for `duration` seconds.
struct Modifier {
    float duration = 0;
    float amount = 1;
};

/// Timed factors on values of a character's components. Base values are captured when a description first binds
/// them, and every recompute starts from them, so when the factors run out the values are exactly what they were.
class ModifierManager {
public:
    struct ModifierEffect {
        float endTime = 0;
        float amount = 1;
    };

    struct ModifierData {
        std::vector<Property> properties;
        ExposedList<ModifierEffect> modifiers;
    };

    struct NearestModifier {
        float nextTime = kInfinity;
        ModifierData* nextModifier = nullptr;
        int nextIndex = 0;
    };

    void Ensure() { _ensured = true; }
    /// Puts every bound value back and forgets all modifiers.
    void Reset();
    void RestoreValues();
    void ApplyModifiers();
    static void ApplyModifier(ModifierData& data, const Modifier& modifier);
    void UpdateNearest();
    void AddModifier(Component& owner, IModifierDescription& description, const Modifier& modifier);
    /// Removes at most one expired modifier.
    void Update();

    const NearestModifier& Nearest() const { return _nearest; }

private:
    NearestModifier _nearest;
    bool _ensured = false;
    /// In the order the descriptions first came; entries stay until `Reset`.
    OrderedMap<Ref<Object>, std::unique_ptr<ModifierData>> _modifiers;
};

}  // namespace Varkel
