/*
 * Reads a clip from JSON into a flat list of tracks and a list of cues sorted by time, and samples
 * the tracks. Whole poses are first regrouped by target and property, so that one reader serves
 * both ways of writing keys. `Read` holds the clip's own tracks apart until the length is settled,
 * because their period depends on it, and then joins them to those of the base.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

#include "platform/base/json.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

using Track = AnimationClip::Track;

constexpr std::string_view kUsualProperty = "turn";

/// Whether `json` lists properties, rather than being the value or keys of the usual one.
bool ListsProperties(const Json& json) {
    if (!json.IsObject()) return false;
    // A first key that is "wave" or starts with a digit marks keys: {"0": 0, "0.5": 30} belongs to
    // "turn", while {"move": ...} lists properties. So a time must be written "0.5", not ".5". An
    // empty object lists no properties.
    return std::ranges::none_of(json.Members(), [](const JsonMember& member) {
        return member.key == "wave" || (member.key[0] >= '0' && member.key[0] <= '9');
    });
}

std::vector<JsonMember> Properties(const Json& json) {
    return ListsProperties(json) ? json.Members() : std::vector<JsonMember>{{std::string(kUsualProperty), json}};
}

Json Nested(std::string_view key, Json value) {
    Json object = Json::Object();
    object.Set(key, std::move(value));
    return object;
}

/// Turns whole poses by time into keys by target and property, the form that "tracks" has.
Json PosesAsTracks(const Json& poses) {
    Json tracks = Json::Object();
    for (const auto& [time, pose] : poses.Members()) {
        for (const auto& [target, values] : pose.Members()) {
            for (const auto& [property, value] : Properties(values)) {
                // Merging one value at a time gathers the times of a property: {"0": {"Arm": 10},
                // "1": {"Arm": 50}} becomes {"Arm": {"turn": {"0": 10, "1": 50}}}.
                tracks.Merge(Nested(target, Nested(property, Nested(time, value))));
            }
        }
    }
    return tracks;
}

/// Takes an ending such as ".y" or ".a" off the property.
void SplitOffAxis(Track& track) {
    constexpr std::string_view kAxes = "xyzwrgba";
    const size_t size = track.property.size();
    if (size < 3 || track.property[size - 2] != '.' || kAxes.find(track.property.back()) == kAxes.npos) return;
    // The second four letters name the same components as the first four: 'a' is at place 7 and
    // gives axis 3. "Image.color.a" thus becomes "Image.color" with axis 3.
    track.axis = static_cast<int>(kAxes.find(track.property.back()) % 4);
    track.property.resize(size - 2);
}

void ReadTracks(const Json& json, std::vector<Track>& tracks) {
    for (const auto& [targets, values] : json.Members()) {
        for (const auto& [property, keys] : Properties(values)) {
            for (const std::string& target : Split(targets, ',')) {
                Track track{.target = std::string(Trim(target)), .property = property, .keys = KeyedTrack::Read(keys)};
                // The mark counts for one target of the list: in "Hat?, Arm" only the hat may be
                // missing. It is taken off so that the name can match.
                track.optional = track.target.ends_with('?');
                if (track.optional) track.target.pop_back();
                SplitOffAxis(track);
                tracks.push_back(std::move(track));
            }
        }
    }
}

/// The twins of the tracks on "Left..." objects, reflected in the plane x = 0.
std::vector<Track> Mirrored(const std::vector<Track>& tracks, float timeShift) {
    std::vector<Track> twins;
    // A copy, so the original stays as it is. The axis is already off the property, so "turn.y" is
    // mirrored like "turn".
    for (Track track : tracks) {
        if (!Contains(track.target, "Left")) continue;
        track.target = Replace(track.target, "Left", "Right");
        track.timeShift = timeShift;
        // The reflection keeps turns about x and reverses those about y and z: (10, 20, 30)
        // becomes (10, -20, -30). A move changes sign only along x.
        if (track.property == "turn" || track.property == "rotation") track.sign = {1, -1, -1, 1};
        if (track.property == "move" || track.property == "position") track.sign = {-1, 1, 1, 1};
        twins.push_back(std::move(track));
    }
    return twins;
}

Value ReadArgument(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    return json.IsString() ? Value(json.AsString()) : Value(json.AsFloat());
}

/// "Method", "Target.Method", or an object of those with their arguments.
void ReadCues(float time, const Json& json, std::vector<AnimationClip::Cue>& cues) {
    const auto add = [&](const std::string& call, Value argument) {
        // The last dot separates the method. Without a dot, `npos + 1` wraps round to 0, so the
        // whole string is the method and the target is empty.
        const size_t dot = call.rfind('.');
        cues.push_back({time, dot == call.npos ? "" : call.substr(0, dot), call.substr(dot + 1), std::move(argument)});
    };
    if (json.IsArray()) {
        for (const Json& item : json.Items()) ReadCues(time, item, cues);
    } else if (json.IsObject()) {
        for (const auto& [call, argument] : json.Members()) add(call, ReadArgument(argument));
    } else {
        add(json.AsString(), {});
    }
}

}  // namespace

VARKEL_DESCRIBE(AnimationClip) {
    type.info.isDispensable = true;
}

void AnimationClip::ReadContent(const Json& json, ContentReader&) {
    Read(json, nullptr);
}

// Expects a fresh clip, as events are added to those present. The events of `base` are not taken
// over.
void AnimationClip::Read(const Json& json, const AnimationClip* base) {
    std::vector<Track> own;
    float statedLength = 0;
    std::optional<float> mirror;
    loop = base && base->loop;
    for (const auto& [key, value] : json.Members()) {
        // clang-format off
        if (key == "name") SetName(value.AsString());
        else if (key == "loop") loop = value.AsBool();
        else if (key == "mirror") mirror = value.AsFloat();
        else if (key == "tracks") ReadTracks(value, own);
        else if (key == "poses") ReadTracks(PosesAsTracks(value), own);
        // clang-format on
        else if (key == "length") {
            statedLength = value.AsFloat();
            if (!(statedLength > 0)) value.Fail("must be positive");
        } else if (key == "events") {
            for (const auto& [label, calls] : value.Members()) {
                const std::optional<float> time = TryParseFloat(label);
                // Written as a negation so that a NaN is refused as well.
                if (!time || !(*time >= 0)) calls.Fail("is not the time of an event");
                ReadCues(*time, calls, events);
            }
        } else {
            value.Fail("a clip has no such field");
        }
    }

    // Stable, so cues at the same time keep the order in which they were written. The next line
    // relies on the last one being the latest.
    std::ranges::stable_sort(events, {}, &Cue::time);
    float lastKey = events.empty() ? 0 : events.back().time;
    for (const Track& track : own) lastKey = std::max(lastKey, track.keys.EndTime());
    if (statedLength > 0 && lastKey > statedLength) json.At("length").Fail("a key or an event lies after the end");
    // Without a stated length the last key or event sets it. If that lies at 0, the base's length
    // or 1 is used, since the length must not be 0: playback divides by it.
    length = statedLength > 0 ? statedLength : lastKey > 0 ? lastKey : base ? base->length : 1;
    for (Track& track : own) track.keys.SetPeriod(length, loop);

    tracks = base ? base->tracks : std::vector<Track>();
    // `mirror` is a fraction of the length: 0.5 in a clip of 2 seconds delays the twins by 1.
    // Twins go before the clip's own tracks, so a track written for the right side holds over a
    // twin, and they must be made before `own` is moved from.
    if (mirror) std::ranges::move(Mirrored(own, *mirror * length), std::back_inserter(tracks));
    std::ranges::move(own, std::back_inserter(tracks));
}

// At 5 seconds, a clip of 2 seconds is at 1 if it loops and at 2, its end, if not.
float AnimationClip::Wrap(float seconds) const {
    return loop ? Repeat(seconds, length) : Clamp(seconds, 0, length);
}

// With a shift of 1, a twin shows at 1.5 what its source shows at 0.5. In a clip that does not
// loop it waits at the start until the shift has passed.
Vector4 AnimationClip::Sample(const Track& track, float time) const {
    return track.keys.Evaluate(Wrap(time - track.timeShift)) * track.sign;
}

}  // namespace Varkel
