/*
 * Reads tracks of timed values from JSON and evaluates them at a given time. Construction sorts
 * the keys and works out one slope for each; SetPeriod may add a closing key for a loop, so it
 * works the slopes out again. Evaluate finds the two keys around the time, eases between them and
 * adds the sine wave. The slopes are matched to the keys by index, so a change to the keys must be
 * followed by ComputeSlopes.
 */
#include "platform/animation/keyed_track.h"

#include <algorithm>

#include "platform/base/json.h"
#include "platform/base/text.h"
#include "platform/math/color.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

using Key = KeyedTrack::Key;

Vector4 Secant(const Key& from, const Key& to) {
    // Two keys may share a time; a zero slope then stands in for a division by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : Vector4{};
}

/// The harmonic mean is never steeper than twice the gentler side, which is what rules out overshoot.
Vector4 SlopeBetween(Vector4 before, Vector4 after) {
    Vector4 slope{};
    for (int i = 0; i < 4; ++i) {
        // Slopes 1 and 3 give 2 * 1 * 3 / 4 = 1.5. Where the signs differ or a side is flat the
        // slope stays 0, which flattens turning points and keeps the divisor from being zero.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

Vector4 ReadValue(const Json& json) {
    if (json.IsBool()) return Vector4(json.AsBool() ? 1 : 0);
    if (json.IsNumber()) return Vector4(json.AsFloat());
    if (json.IsString()) {
        const std::optional<Color> color = Color::FromHex(json.AsString());
        if (!color) json.Fail("is not a colour");
        return color->ToVector4();
    }
    const std::vector<Json>& items = json.Items();
    if (items.size() < 2 || items.size() > 4) json.Fail("must hold two to four numbers");
    Vector4 value{};
    // Places that are not given stay zero: [3, 4] becomes (3, 4, 0, 0).
    for (size_t i = 0; i < items.size(); ++i) value[static_cast<int>(i)] = items[i].AsFloat();
    return value;
}

Ease ReadEase(std::string_view name, const Json& place) {
    const std::optional<Ease> ease = EaseNamed(name);
    if (!ease) place.Fail("there is no ease called '" + std::string(name) + "'");
    return *ease;
}

/// `label` is a time in seconds, which the name of an ease may follow.
Key ReadKey(std::string_view label, const Json& value, Ease ease) {
    // "0.5 outBack" splits into time 0.5 and an ease of its own. Without a space, gap is npos and
    // the whole label is the time.
    const size_t gap = label.find(' ');
    const std::optional<float> time = TryParseFloat(label.substr(0, gap));
    if (!time || !std::isfinite(*time) || *time < 0) value.Fail("is not the time of a key");
    // Booleans hold and then jump whatever the track's ease is, though an ease named in the label
    // still wins.
    if (value.IsBool()) ease = Ease::Step;
    return {*time, ReadValue(value), gap == label.npos ? ease : ReadEase(label.substr(gap + 1), value)};
}

}  // namespace

const TypeInfo& DescribeType(TypeTag<KeyedTrack>) {
    TypeInfo& type = Detail::NewPlainType<KeyedTrack>(TypeKind::Opaque);
    type.readContent = [](void* value, const Json& json, ContentReader&) {
        *static_cast<KeyedTrack*>(value) = KeyedTrack::Read(json);
    };
    return type;
}

KeyedTrack::KeyedTrack(std::vector<Key> keys) : KeyedTrack(std::move(keys), Wave{}) {}

KeyedTrack::KeyedTrack(std::vector<Key> keys, const Wave& wave) : _keys(std::move(keys)), _wave(wave) {
    // Keys of equal time keep their given order, so a pair at one time makes a jump: the curve
    // arrives at the first and leaves from the second.
    std::ranges::stable_sort(_keys, {}, &Key::time);
    ComputeSlopes();
}

KeyedTrack KeyedTrack::Read(const Json& json) {
    if (!json.IsObject()) return KeyedTrack({{0, ReadValue(json)}});

    const Json* easeName = json.Find("ease");
    // Looked up ahead of the loop, so that it applies to every key wherever "ease" stands among
    // the members.
    const Ease ease = easeName ? ReadEase(easeName->AsString(), *easeName) : Ease::Smooth;
    std::vector<Key> keys;
    Wave wave;
    for (const auto& [label, value] : json.Members()) {
        // clang-format off
        if (label == "wave") wave.amplitude = ReadValue(value);
        else if (label == "cycles") wave.cycles = value.AsFloat();
        else if (label == "phase") wave.phase = value.AsFloat();
        else if (label == "around") keys.push_back({0, ReadValue(value)});
        else if (label != "ease") keys.push_back(ReadKey(label, value, ease));
        // clang-format on
    }
    // A track with nothing but a wave still gets one zero key, so IsEmpty is false for it.
    if (keys.empty()) keys.emplace_back();
    return KeyedTrack(std::move(keys), wave);
}

float KeyedTrack::EndTime() const {
    return _keys.empty() ? 0 : _keys.back().time;
}

void KeyedTrack::SetPeriod(float period, bool loop) {
    _period = period;
    _loop = loop && _keys.size() > 1;
    // Keys at 0 and 0.6 with a period of 1 gain a copy of the first at 1, which gives the way back
    // a stretch of its own, eased as the first key asks.
    if (_loop && EndTime() < _keys[0].time + period) {
        _keys.push_back({_keys[0].time + period, _keys[0].value, _keys[0].ease});
    }
    ComputeSlopes();
}

void KeyedTrack::ComputeSlopes() {
    const size_t count = _keys.size();
    _slopes.assign(count, Vector4{});
    for (size_t i = 1; i + 1 < count; ++i) {
        _slopes[i] = SlopeBetween(Secant(_keys[i - 1], _keys[i]), Secant(_keys[i], _keys[i + 1]));
    }
    if (_loop) {
        // Both ends get one slope, taken from the last and first stretches, so the motion has no
        // kink where the loop closes. _loop implies at least two keys, which keeps these indices
        // in range.
        _slopes.front() = _slopes.back() =
            SlopeBetween(Secant(_keys[count - 2], _keys[count - 1]), Secant(_keys[0], _keys[1]));
    }
}

Vector4 KeyedTrack::Evaluate(float time) const {
    Vector4 value = EvaluateKeys(time);
    if (_wave.amplitude != Vector4{}) {
        // With 2 cycles over a period of 4, time 1 is half a turn into the sine. The time is not
        // wrapped here, so a fractional cycle count runs on across loops.
        value += _wave.amplitude * std::sin(2 * kPi * (_wave.cycles * time / _period + _wave.phase));
    }
    return value;
}

Vector4 KeyedTrack::EvaluateKeys(float time) const {
    if (_keys.empty()) return {};
    if (_loop) time = _keys[0].time + Repeat(time - _keys[0].time, _period);
    // The first key strictly later than the time. The key before it is at or before the time, so
    // the span below is never zero.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;

    const size_t index = next - _keys.begin();
    const Key& from = _keys[index - 1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    Vector4 value = LerpUnclamped(from.value, next->value, ApplyEase(next->ease, t));
    // These are the two terms by which a cubic Hermite curve differs from plain easing in and out.
    if (next->ease == Ease::Smooth) value += (_slopes[index - 1] * (1 - t) - _slopes[index] * t) * (span * t * (1 - t));
    return value;
}

}  // namespace Varkel
