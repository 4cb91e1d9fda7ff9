#pragma once

#include <vector>

#include "platform/animation/ease.h"
#include "platform/math/vector.h"

namespace Varkel {

class Json;
struct TypeInfo;
template <class T>
struct TypeTag;

/// Up to four numbers that change over time: a constant, a list of keys, or a sine wave.
class KeyedTrack {
public:
    struct Key {
        float time = 0;
        Vector4 value{};
        Ease ease = Ease::Smooth;  ///< Of the stretch that arrives at this key.
    };

    /// `amplitude * sin(2 pi (cycles * time / period + phase))`, added to the keys' value.
    struct Wave {
        Vector4 amplitude{};
        float cycles = 1;
        float phase = 0;
    };

    KeyedTrack() = default;
    explicit KeyedTrack(std::vector<Key> keys);
    KeyedTrack(std::vector<Key> keys, const Wave& wave);

    /// Throws `ContentError`. A lone number fills all four places, so it also serves as a uniform scale.
    static KeyedTrack Read(const Json& json);

    bool IsEmpty() const { return _keys.empty(); }

    /// Time of the last key.
    float EndTime() const;

    /// Sets the time that a wave's cycles are counted over. A looping track flows from its last key into its first.
    void SetPeriod(float period, bool loop);

    /// Holds the first and last values outside the keys, unless it loops.
    Vector4 Evaluate(float time) const;

private:
    void ComputeSlopes();
    Vector4 EvaluateKeys(float time) const;

    std::vector<Key> _keys;
    std::vector<Vector4> _slopes;
    Wave _wave;
    float _period = 1;
    bool _loop = false;
};

const TypeInfo& DescribeType(TypeTag<KeyedTrack>);

}  // namespace Varkel
