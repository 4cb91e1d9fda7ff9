// Descriptions of the numbers and the maths types, with the short forms that content writes them in.
#include "platform/assets/content_reader.h"
#include "platform/math/animation_curve.h"
#include "platform/math/color_gradient.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

using Detail::As;
using Detail::NewPlainType;

/// Describes a plain record whose content form, other than field by field, is understood by `parse`.
template <class T, T (*parse)(const Json&, ContentReader&) = nullptr>
TypeBuilder<T> PlainRecord(const char* name) {
    // The kind is Record, but NewPlainType also sets `assign`, so CopyStored copies the whole
    // value in one assignment and doesn't walk the fields. `T` must therefore be correct to copy
    // with its own `=`.
    TypeInfo& type = NewPlainType<T>(TypeKind::Record);
    type.name = name;
    type.fullName = "Varkel." + type.name;
    if constexpr (parse != nullptr) {
        type.readContent = [](void* value, const Json& json, ContentReader& reader) {
            // An object goes field by field, so `parse` is called from here only with the short
            // forms. Both paths write into the existing value.
            if (json.IsObject()) return reader.ReadFields(json, As<T>(value));
            As<T>(value) = parse(json, reader);
        };
    }
    return TypeBuilder<T>(type);
}

/// [x, y, ...], or one number for all of them.
template <class T>
T ParseVector(const Json& json, ContentReader& reader) {
    using Scalar = typename T::value_type;
    if (json.IsNumber()) return T(reader.Read<Scalar>(json));
    // The count must match exactly: [1, 2] fails for a Vector3 instead of leaving z unset.
    if (std::ssize(json.Items()) != T::length()) json.Fail("expected " + std::to_string(T::length()) + " numbers");
    T vector;
    for (int i = 0; i < T::length(); ++i) reader.Read(json.Items()[i], vector[i]);
    return vector;
}

// The array check comes first because ParseVector also takes a bare number: without it, 90 would
// pass as 90 degrees about all three axes.
Quaternion ParseEuler(const Json& json, ContentReader& reader) {
    if (!json.IsArray()) json.Fail("expected three angles in degrees");
    return Euler(ParseVector<Vector3>(json, reader));
}

/// "#RRGGBB" with optional alpha, or [r, g, b, a].
Color ParseColor(const Json& json, ContentReader& reader) {
    // An array needs all four channels, as ParseVector<Vector4> rejects three. Only the hex form
    // may leave out alpha.
    if (json.IsArray()) {
        const auto channels = ParseVector<Vector4>(json, reader);
        return {channels.x, channels.y, channels.z, channels.w};
    }
    const std::optional<Color> color = Color::FromHex(json.AsString());
    // The dereference below relies on Fail not returning.
    if (!color) json.Fail("expected a colour such as \"#FF4D5A\"");
    return *color;
}

// Short forms pass through Color, so an array holds float channels on the same scale as for Color.
// The object form differs: its fields are read straight into the uint8_t channels.
Color32 ParseColor32(const Json& json, ContentReader& reader) {
    return ToColor32(ParseColor(json, reader));
}

// The order is x, y, width, height. A bare number fills all four, so 2 gives a 2 by 2 rectangle at
// (2, 2).
Rect ParseRect(const Json& json, ContentReader& reader) {
    const auto numbers = ParseVector<Vector4>(json, reader);
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

/// [time, value] or [time, value, inTangent, outTangent].
Keyframe ParseKeyframe(const Json& json, ContentReader& reader) {
    // Read as a list of free length, since ParseVector would accept only one count.
    const auto numbers = reader.Read<std::vector<float>>(json);
    // The tangents stay at Keyframe's defaults here. ParseCurve smooths them afterwards, which a
    // keyframe read on its own doesn't get.
    if (numbers.size() == 2) return {numbers[0], numbers[1]};
    if (numbers.size() != 4) json.Fail("expected [time, value] or [time, value, inTangent, outTangent]");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

/// A constant, "linear" or "ease" from (0, 0) to (1, 1), or a list of keys, smoothed where it gives no tangents.
AnimationCurve ParseCurve(const Json& json, ContentReader& reader) {
    if (json.IsNumber()) return AnimationCurve::Constant(0, 1, json.AsFloat());
    if (json.IsString() && json.AsString() == "linear") return AnimationCurve::Linear(0, 0, 1, 1);
    if (json.IsString() && json.AsString() == "ease") return AnimationCurve::EaseInOut(0, 0, 1, 1);

    // Any text other than the two words above also ends up here and is read as a list of keys.
    const auto keys = reader.Read<std::vector<Keyframe>>(json);
    // Equal times pass, so keys at 0, 0.5, 0.5 and 1 are accepted, and so is an empty list.
    if (!std::ranges::is_sorted(keys, {}, &Keyframe::time)) json.Fail("the keys are not in order of time");
    AnimationCurve curve{keys};
    curve.SmoothTangents();
    // Smoothing works on the whole curve, so keys that came with tangents are put back from `keys`
    // afterwards. In [[0, 0], [1, 1, 0, 0]] the first key stays smoothed and the second gets its
    // zero tangents back. This needs curve.keys to keep the count and order of the JSON items.
    for (size_t i = 0; i < keys.size(); ++i) {
        const Json& key = json.Items()[i];
        // A key written as an object counts as having tangents even if it names none, so it is
        // never smoothed.
        if (key.IsObject() || key.Items().size() == 4) curve.keys[i] = keys[i];
    }
    return curve;
}

/// One colour, or a list of evenly spread colours or of [time, colour] pairs.
ColorGradient ParseGradient(const Json& json, ContentReader& reader) {
    // A value that isn't an array becomes a list of one stop. An array is always taken as a list
    // of stops, so a lone colour has to be written as hex text.
    const std::vector<Json> stops = json.IsArray() ? json.Items() : std::vector{json};
    ColorGradient gradient;
    for (size_t i = 0; i < stops.size(); ++i) {
        // Two items can only be a [time, colour] pair, because a colour written as an array has
        // four.
        const bool isTimed = stops[i].IsArray() && stops[i].Items().size() == 2;
        // Three untimed stops land at 0, 0.5 and 1. The max keeps a single stop from dividing by
        // zero and puts it at 0. The index counts timed stops too, so they take up a place in the
        // even spread.
        const float time = isTimed ? stops[i].Items()[0].AsFloat() : i / std::max(1.f, stops.size() - 1.f);
        const Color color = ParseColor(isTimed ? stops[i].Items()[1] : stops[i], reader);
        // Colour and alpha are kept in separate key lists. Each stop adds one key to both at the
        // same time, and the colour key is made opaque so that alpha is held only once.
        gradient.colorKeys.push_back({color.WithAlpha(1), time});
        gradient.alphaKeys.push_back({color.a, time});
    }
    return gradient;
}

/// Lists members that are all of one type and lie side by side from the start of the record.
template <class Scalar, class T>
const TypeInfo& WithScalars(TypeBuilder<T> type, std::initializer_list<const char*> names) {
    // Offsets come from the order of the names alone: with floats, "x", "y", "z" get 0, 4 and 8.
    // The names must follow the order of the members in memory, without gaps.
    std::ptrdiff_t offset = 0;
    for (const char* name : names) {
        Detail::AddField(type.info, name, &TypeOf<Scalar>, offset);
        offset += sizeof(Scalar);
    }
    return type.info;
}

// Clears only the flag; fields already listed stay in the description, and content can still be
// read into the type.
template <class T>
const TypeInfo& Unsaved(TypeBuilder<T> type) {
    type.info.isSerializable = false;
    return type.info;
}

}  // namespace

// clang-format off
const TypeInfo& DescribeType(TypeTag<bool>) { return NewPlainType<bool>(TypeKind::Bool); }
// Shares the description of bool, whose operations treat the address as a bool. That holds only
// while `Bool` contains nothing but its one bool.
const TypeInfo& DescribeType(TypeTag<Bool>) { return TypeOf<bool>(); }
const TypeInfo& DescribeType(TypeTag<uint8_t>) { return NewPlainType<uint8_t>(TypeKind::Byte); }
const TypeInfo& DescribeType(TypeTag<int16_t>) { return NewPlainType<int16_t>(TypeKind::Int16); }
const TypeInfo& DescribeType(TypeTag<uint16_t>) { return NewPlainType<uint16_t>(TypeKind::UInt16); }
const TypeInfo& DescribeType(TypeTag<int32_t>) { return NewPlainType<int32_t>(TypeKind::Int32); }
const TypeInfo& DescribeType(TypeTag<uint32_t>) { return NewPlainType<uint32_t>(TypeKind::UInt32); }
const TypeInfo& DescribeType(TypeTag<int64_t>) { return NewPlainType<int64_t>(TypeKind::Int64); }
const TypeInfo& DescribeType(TypeTag<uint64_t>) { return NewPlainType<uint64_t>(TypeKind::UInt64); }
const TypeInfo& DescribeType(TypeTag<float>) { return NewPlainType<float>(TypeKind::Float); }
const TypeInfo& DescribeType(TypeTag<double>) { return NewPlainType<double>(TypeKind::Double); }
const TypeInfo& DescribeType(TypeTag<std::string>) { return NewPlainType<std::string>(TypeKind::String); }
// clang-format on

const TypeInfo& DescribeType(TypeTag<Value>) {
    TypeInfo& type = NewPlainType<Value>(TypeKind::Opaque);
    type.readContent = [](void* address, const Json& json, ContentReader& reader) {
        Value& value = As<Value>(address);
        // The JSON kind alone decides what is stored. A number always becomes a float, even a
        // whole one such as 3, and anything not listed is read as a Vector3.
        switch (json.GetKind()) {
            case Json::Kind::Null: value = {}; break;
            case Json::Kind::Bool: value = json.AsBool(); break;
            case Json::Kind::Number: value = json.AsFloat(); break;
            case Json::Kind::String: value = json.AsString(); break;
            default: value = reader.Read<Vector3>(json);
        }
    };
    return type;
}

const TypeInfo& DescribeType(TypeTag<Json>) {
    TypeInfo& type = NewPlainType<Json>(TypeKind::Opaque);
    // Keeps the JSON as it stands, for the owner of the field to interpret later.
    type.readContent = [](void* value, const Json& json, ContentReader&) { As<Json>(value) = json; };
    return type;
}

const TypeInfo& DescribeType(TypeTag<Vector2>) {
    return WithScalars<float>(PlainRecord<Vector2, ParseVector<Vector2>>("Vector2"), {"x", "y"});
}

const TypeInfo& DescribeType(TypeTag<Vector3>) {
    return WithScalars<float>(PlainRecord<Vector3, ParseVector<Vector3>>("Vector3"), {"x", "y", "z"});
}

const TypeInfo& DescribeType(TypeTag<Vector4>) {
    return WithScalars<float>(PlainRecord<Vector4, ParseVector<Vector4>>("Vector4"), {"x", "y", "z", "w"});
}

// The whole-number vectors list no fields, which is how the tagged format stores them.
const TypeInfo& DescribeType(TypeTag<Vector2Int>) {
    // Copying doesn't suffer from the missing fields, because `assign` takes the whole value.
    return PlainRecord<Vector2Int, ParseVector<Vector2Int>>("Vector2Int").info;
}

const TypeInfo& DescribeType(TypeTag<Vector3Int>) {
    return PlainRecord<Vector3Int, ParseVector<Vector3Int>>("Vector3Int").info;
}

const TypeInfo& DescribeType(TypeTag<Quaternion>) {
    // WithScalars assumes x comes first and w last. With w stored first, each name would refer to
    // the wrong float, so the build stops instead.
    static_assert(offsetof(Quaternion, x) == 0 && offsetof(Quaternion, w) == 3 * sizeof(float));
    return WithScalars<float>(PlainRecord<Quaternion, ParseEuler>("Quaternion"), {"x", "y", "z", "w"});
}

const TypeInfo& DescribeType(TypeTag<Matrix4>) {
    // The first digit changes fastest, in step with memory: m10 is at offset 4 and m01 at 16.
    // Reordering the names would transpose the matrix.
    return WithScalars<float>(PlainRecord<Matrix4>("Matrix4"),
                              {"m00", "m10", "m20", "m30", "m01", "m11", "m21", "m31", "m02", "m12", "m22", "m32",
                               "m03", "m13", "m23", "m33"});
}

const TypeInfo& DescribeType(TypeTag<Color>) {
    return WithScalars<float>(PlainRecord<Color, ParseColor>("Color"), {"r", "g", "b", "a"});
}

const TypeInfo& DescribeType(TypeTag<Color32>) {
    return WithScalars<uint8_t>(PlainRecord<Color32, ParseColor32>("Color32"), {"r", "g", "b", "a"});
}

const TypeInfo& DescribeType(TypeTag<Pose>) {
    auto type = PlainRecord<Pose>("Pose");
    type.Field("position", &Pose::position);
    type.Field("rotation", &Pose::rotation);
    return type.info;
}

const TypeInfo& DescribeType(TypeTag<Rect>) {
    auto type = PlainRecord<Rect, ParseRect>("Rect");
    // The result can be dropped: the builder is passed by value but refers to the same TypeInfo,
    // so the fields are added to `type` as well.
    WithScalars<float>(type, {"x", "y", "width", "height"});
    return Unsaved(type);
}

const TypeInfo& DescribeType(TypeTag<Bounds>) {
    auto type = PlainRecord<Bounds>("Bounds");
    type.Field("center", &Bounds::center);
    type.Field("extents", &Bounds::extents);
    return Unsaved(type);
}

const TypeInfo& DescribeType(TypeTag<Keyframe>) {
    auto type = PlainRecord<Keyframe, ParseKeyframe>("Keyframe");
    WithScalars<float>(type, {"time", "value", "inTangent", "outTangent"});
    return Unsaved(type);
}

const TypeInfo& DescribeType(TypeTag<AnimationCurve>) {
    auto type = PlainRecord<AnimationCurve>("AnimationCurve");
    type.Field("keys", &AnimationCurve::keys);
    type.Field("preWrap", &AnimationCurve::preWrap);
    type.Field("postWrap", &AnimationCurve::postWrap);
    // Set by hand because the reader from PlainRecord would send an object straight to ReadFields,
    // and its keys would miss the order check and smoothing in ParseCurve.
    type.info.readContent = [](void* value, const Json& json, ContentReader& reader) {
        AnimationCurve& curve = As<AnimationCurve>(value);
        // "keys" may hold any short form, as in {"keys": "ease"}. This assignment replaces the
        // whole curve, so the wrap modes have to be read after it.
        curve = ParseCurve(json.IsObject() ? json.At("keys") : json, reader);
        if (!json.IsObject()) return;
        // The two names are handled here: "keys" is already parsed, and "linear" is an option, not
        // a field.
        reader.ReadFields(json, curve, {"keys", "linear"});
        // Runs last, so that it has the final say over tangents set by ParseCurve.
        if (reader.ReadOr(json, "linear", false)) curve.LinearTangents();
    };
    return Unsaved(type);
}

const TypeInfo& DescribeType(TypeTag<GradientColorKey>) {
    auto type = PlainRecord<GradientColorKey>("GradientColorKey");
    type.Field("color", &GradientColorKey::color);
    type.Field("time", &GradientColorKey::time);
    return type.info;
}

const TypeInfo& DescribeType(TypeTag<GradientAlphaKey>) {
    return WithScalars<float>(PlainRecord<GradientAlphaKey>("GradientAlphaKey"), {"alpha", "time"});
}

const TypeInfo& DescribeType(TypeTag<ColorGradient>) {
    // The short forms don't touch `mode`; only the object form can set it, or give colour and
    // alpha keys at different times.
    auto type = PlainRecord<ColorGradient, ParseGradient>("ColorGradient");
    type.Field("colorKeys", &ColorGradient::colorKeys);
    type.Field("alphaKeys", &ColorGradient::alphaKeys);
    type.Field("mode", &ColorGradient::mode);
    return Unsaved(type);
}

}  // namespace Varkel
