/*
 * Scales bound floats by timed factors and undoes them on expiry. AddModifier binds a
 * description's properties on first use and multiplies the new factor in, while Update drops an
 * expired factor and rebuilds the values from their originals. _nearest caches the earliest
 * expiry, so a step in which nothing ends costs one comparison.
 */
#include "kits/platformer/modifier_manager.h"

#include "platform/reflect/describe.h"
#include "platform/scene/component.h"
#include "platform/scene/time.h"

namespace Varkel {

Property::Property(Object& target, std::string_view name) : target(target) {
    const Instance self = target.Reflect();
    const FieldInfo* found = self.type->FindField(name);
    if (!found || &found->type() != &TypeOf<float>()) {
        throw ArgumentError("There is no float called " + std::string(name) + " on " + self.type->name + ".");
    }
    // Keeps a byte offset rather than a pointer; Address adds it to the object's current address
    // on each access.
    field = static_cast<std::byte*>(found->Of(self.address).address) - static_cast<std::byte*>(self.address);
}

float* Property::Address() const {
    return reinterpret_cast<float*>(static_cast<std::byte*>(target->Reflect().address) + field);
}

float Property::Get() const {
    // With the target gone this falls back to the stored original, and Set does nothing, so
    // callers need no check of their own.
    return target ? *Address() : _originalValue;
}

void Property::Set(float value) const {
    if (target) *Address() = value;
}

void ModifierManager::Reset() {
    if (_ensured) {
        RestoreValues();
        _modifiers = {};
    }
    // _nearest points into the entries just dropped, so it must be cleared with them.
    _nearest = {};
}

void ModifierManager::RestoreValues() {
    for (auto& [description, data] : _modifiers) {
        for (const Property& property : data->properties) property.Set(property.OriginalValue());
    }
}

void ModifierManager::ApplyModifiers() {
    for (auto& [description, data] : _modifiers) {
        for (const Property& property : data->properties) {
            float value = property.Get();
            // Multiplies onto the current value, so RestoreValues has to come first: base 10 with
            // factors 1.5 and 2 gives 30, but a second run without restoring would give 90.
            for (int i = 0; i < data->modifiers.Count(); ++i) value *= data->modifiers.array[i].amount;
            property.Set(value);
        }
    }
}

void ModifierManager::ApplyModifier(ModifierData& data, const Modifier& modifier) {
    for (const Property& property : data.properties) property.Set(property.Get() * modifier.amount);
}

void ModifierManager::UpdateNearest() {
    _nearest = {};
    for (auto& [description, data] : _modifiers) {
        if (data->properties.empty()) continue;
        for (int j = 0; j < data->modifiers.Count(); ++j) {
            const float endTime = data->modifiers.array[j].endTime;
            if (_nearest.nextTime > endTime) _nearest = {endTime, data.get(), j};
        }
    }
}

void ModifierManager::AddModifier(Component& owner, IModifierDescription& description, const Modifier& modifier) {
    if (!_ensured) throw InvalidOperationError("The modifiers have not been set up.");
    const Ref<Object> key(dynamic_cast<Object&>(description));
    std::unique_ptr<ModifierData>* found = _modifiers.Find(key);
    if (!found) {
        // Originals must be read with no factor applied. If another description already doubles
        // the same value from 10 to 20, binding without this restore would record 20 as the base.
        RestoreValues();
        auto data = std::make_unique<ModifierData>();
        data->properties = description.FindMethods(owner);
        for (Property& property : data->properties) property.UpdateOriginal();
        ApplyModifiers();
        found = &_modifiers.Add(key, std::move(data));
    }
    ModifierData& data = **found;
    const float endTime = Time::PhysicsNow() + modifier.duration;
    // Count before the Add is the index the new factor will get. The ModifierData pointer stays
    // valid as the map grows because the map holds it by unique_ptr.
    if (_nearest.nextTime > endTime) _nearest = {endTime, &data, data.modifiers.Count()};
    data.modifiers.Add({endTime, modifier.amount});
    ApplyModifier(data, modifier);
}

void ModifierManager::Update() {
    if (_nearest.nextTime > Time::PhysicsNow() || !_nearest.nextModifier) return;
    // Rebuilding from the originals avoids dividing a factor out, which would fail for 0 and
    // gather rounding error. Anything else written to a bound value in the meantime is overwritten
    // here.
    RestoreValues();
    _nearest.nextModifier->modifiers.RemoveFast(_nearest.nextIndex);
    ApplyModifiers();
    // Removal can change indices, so the cached one is found afresh. A second factor that has also
    // expired is picked up by the next call.
    UpdateNearest();
}

}  // namespace Varkel
