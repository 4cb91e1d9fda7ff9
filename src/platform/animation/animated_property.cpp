/*
 * Resolves a name such as "move" or "Type.field" to a pair of closures that read and write it on a
 * live object as four floats, and does the arithmetic of keys on such values. `Find` tries the
 * built-in names of the transform and the object first, then splits the name at its first dot and
 * looks through the material, the blend shapes or the reflected fields of components. The closures
 * hold bare addresses and references, so they must not be called once `owner` is gone.
 */
#include "platform/animation/animated_property.h"

#include <cstring>

#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/transform.h"

namespace Varkel {
namespace {

using Kind = AnimatedProperty::Kind;

Vector4 Pack(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

// The constructor takes w first while the packed form keeps it last, so the numbers change places
// here.
Quaternion Unpack(Vector4 v) {
    return {v.w, v.x, v.y, v.z};
}

// Blending can leave a switch between 0 and 1, and it flips halfway: 0.49 is off, 0.5 is on.
bool IsOn(Vector4 value) {
    return value.x >= 0.5f;
}

// `T` must consist of one to four floats in a row, as its bytes are copied directly. A `Vector2`
// fills x and y, and z and w read as 0.
template <class T>
void AccessFloats(AnimatedProperty& property, void* address) {
    property.get = [address] {
        Vector4 value{};
        std::memcpy(&value[0], address, sizeof(T));
        return value;
    };
    property.set = [address](Vector4 value) { std::memcpy(address, &value[0], sizeof(T)); };
}

// Rounds to the nearest whole number, halves upwards, so a blended 2.5 is stored as 3 and -0.4 as
// 0. For a bool, 0.5 becomes 1 and so true, in line with `IsOn`.
template <class T>
void AccessWhole(AnimatedProperty& property, void* address) {
    property.get = [address] { return Vector4(static_cast<float>(*static_cast<T*>(address))); };
    property.set = [address](Vector4 value) { *static_cast<T*>(address) = static_cast<T>(FloorToInt(value.x + 0.5f)); };
}

/// False for a kind of field that cannot be keyed.
bool Access(AnimatedProperty& property, Instance field) {
    // The type has to match exactly. For any other type both closures stay empty, which is what
    // the result reports.
    const TypeInfo* type = field.type;
    // clang-format off
    if (type == &TypeOf<float>()) AccessFloats<float>(property, field.address);
    else if (type == &TypeOf<Vector2>()) AccessFloats<Vector2>(property, field.address);
    else if (type == &TypeOf<Vector3>()) AccessFloats<Vector3>(property, field.address);
    else if (type == &TypeOf<Vector4>() || type == &TypeOf<Color>()) AccessFloats<Vector4>(property, field.address);
    else if (type == &TypeOf<bool>()) AccessWhole<bool>(property, field.address);
    else if (type == &TypeOf<int>()) AccessWhole<int>(property, field.address);
    // clang-format on
    return property.get != nullptr;
}

/// `path` leads through the component's fields, and those of records inside them.
std::optional<AnimatedProperty> FindField(Component& component, std::string_view path) {
    AnimatedProperty property{component, std::string(path)};
    // Handled ahead of the fields, since it has to go through `SetEnabled` and not through a plain
    // write to memory.
    if (path == "enabled") {
        property.get = [&component] { return Vector4(component.Enabled()); };
        property.set = [&component](Vector4 value) { component.SetEnabled(IsOn(value)); };
        return property;
    }

    Instance field = component.Reflect();
    // Each step looks the name up in the type reached so far and moves the address on: for
    // "shadow.color", `color` is sought in the type of `shadow`. One unknown name ends the search.
    for (const std::string& name : Split(path, '.')) {
        const FieldInfo* info = field.type->FindField(name);
        if (!info) return std::nullopt;
        field = info->Of(field.address);
    }
    if (!Access(property, field)) return std::nullopt;
    // Wraps the plain write so that the component hears of every change, even one that writes the
    // same value again. The old closure is moved into the new one before the assignment replaces
    // it.
    property.set = [&component, write = std::move(property.set)](Vector4 value) {
        write(value);
        component.OnFieldsChanged();
    };
    return property;
}

std::optional<AnimatedProperty> FindOnMaterial(SceneObject& object, std::string_view name) {
    Renderer* renderer = object.GetComponent<Renderer>();
    const FieldInfo* field = Material::StaticType().FindField(name);
    if (!renderer || !field) return std::nullopt;
    Material& material = renderer->GetMaterial();
    // The material is the owner here, not the renderer. The name is looked up as one field of the
    // material, so a dotted path into a record finds nothing.
    AnimatedProperty property{material, std::string(name)};
    return Access(property, field->Of(&material)) ? std::optional(property) : std::nullopt;
}

std::optional<AnimatedProperty> FindBlendShape(SceneObject& object, std::string_view name) {
    auto* skin = object.GetComponent<SkinnedMeshRenderer>();
    if (!skin || !skin->mesh) return std::nullopt;
    const std::vector<BlendShape>& shapes = skin->mesh->blendShapes;
    const auto shape = std::ranges::find(shapes, name, &BlendShape::name);
    if (shape == shapes.end()) return std::nullopt;
    // The name is turned into an index once, so the closures rely on the order of shapes in this
    // mesh. Of two shapes with the same name the first is taken.
    const int index = static_cast<int>(shape - shapes.begin());
    return AnimatedProperty{skin, "BlendShape." + shape->name, Kind::Additive,
                            [skin, index] { return Vector4(skin->GetBlendShapeWeight(index)); },
                            [skin, index](Vector4 value) { skin->SetBlendShapeWeight(index, value.x); }};
}

std::optional<AnimatedProperty> FindOnComponent(SceneObject& object, std::string_view typeName, std::string_view path) {
    if (typeName == "Material") return FindOnMaterial(object, path);
    if (typeName == "BlendShape") return FindBlendShape(object, path);
    for (Component* component : object.Components()) {
        // Base types count too: "AnimationDriver.unscaledTime" reaches an `Animator`. The first
        // component that matches decides, even if it turns out to lack the path.
        for (const TypeInfo* type = &component->GetType(); type; type = type->base) {
            if (type->name == typeName) return FindField(*component, path);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<AnimatedProperty> AnimatedProperty::Find(SceneObject& object, std::string_view name) {
    Transform& transform = object.GetTransform();
    if (name == "move" || name == "position") {
        // Tried first, so an object with a `RectTransform` moves by its anchored position. The
        // kind stays additive, as "move" needs.
        if (auto inMenu = FindOnComponent(object, "RectTransform", "anchoredPosition")) return inMenu;
        return AnimatedProperty{transform, "position", Kind::Additive,
                                [&transform] { return Vector4(transform.LocalPosition(), 0); },
                                [&transform](Vector4 value) { transform.SetLocalPosition(Vector3(value)); }};
    }
    if (name == "turn" || name == "rotation") {
        return AnimatedProperty{transform, "rotation", Kind::Rotation,
                                [&transform] { return Pack(transform.LocalRotation()); },
                                [&transform](Vector4 value) { transform.SetLocalRotation(Unpack(value)); }};
    }
    if (name == "grow" || name == "scale") {
        return AnimatedProperty{transform, "scale", Kind::Multiplying,
                                [&transform] { return Vector4(transform.LocalScale(), 0); },
                                [&transform](Vector4 value) { transform.SetLocalScale(Vector3(value)); }};
    }
    if (name == "active") {
        // Reads the object's own flag, not whether its parents show it, so the value read is the
        // same one that `SetActive` writes.
        return AnimatedProperty{object, "active", Kind::Additive, [&object] { return Vector4(object.ActiveSelf()); },
                                [&object](Vector4 value) { object.SetActive(IsOn(value)); }};
    }
    // Only the first dot separates the type: "Light.shadow.color" asks a `Light` for
    // "shadow.color".
    const size_t dot = name.find('.');
    if (dot == name.npos) return std::nullopt;
    return FindOnComponent(object, name.substr(0, dot), name.substr(dot + 1));
}

bool AnimatedProperty::IsRelative(std::string_view name) {
    return name == "move" || name == "turn" || name == "grow";
}

Vector4 AnimatedProperty::Apply(Vector4 value, Vector4 key, int axis, bool relative) const {
    if (axis >= 0) {
        // Saved before `key` is overwritten with values that leave the other components alone. A
        // relative "grow" of 2 on axis 1 becomes (1, 2, 1, 1) and doubles only y.
        const float keyed = key[axis];
        if (relative) {
            key = Vector4(kind == Kind::Multiplying ? 1 : 0);
        } else {
            // Keys are in Euler degrees, so the rotation is converted before one angle is
            // replaced: (10, 20, 30) with y keyed to 90 gives (10, 90, 30).
            key = kind == Kind::Rotation ? Vector4(EulerAngles(Unpack(value)), 0) : value;
        }
        key[axis] = keyed;
    }
    // The order of the product matters: with the key on the right, the turn is about the axes of
    // the object as `value` has already turned them.
    if (kind == Kind::Rotation) return Pack(relative ? Unpack(value) * Euler(Vector3(key)) : Euler(Vector3(key)));
    if (!relative) return key;
    return kind == Kind::Multiplying ? value * key : value + key;
}

// Rotations need `Slerp`, since a plain `Lerp` of two quaternions does not keep unit length.
// Weight 0 gives `from` and 1 gives `to`.
Vector4 AnimatedProperty::Mix(Vector4 from, Vector4 to, float weight) const {
    return kind == Kind::Rotation ? Pack(Slerp(Unpack(from), Unpack(to), weight)) : Lerp(from, to, weight);
}

}  // namespace Varkel
