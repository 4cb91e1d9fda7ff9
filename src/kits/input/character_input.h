#pragma once

#include <vector>

#include "platform/base/object.h"
#include "platform/math/vector.h"

namespace Varkel {

class Character2D;

/// What a character means to do in this physics step. Whoever drives it writes; the character reads, and then calls
/// `Consumed`, so a button's edges belong to steps and not to frames.
class CharacterInput {
public:
    /// The action index that stands for `Jump`.
    static constexpr int kJumpActionId = -10;

    struct Button {
        bool Value = false;
        bool PreviousValue = false;

        bool Down() const { return Value && !PreviousValue; }
        bool Up() const { return !Value && PreviousValue; }
        explicit operator bool() const { return Value; }

        Button Consumed() {
            PreviousValue = Value;
            return *this;
        }
    };

    /// A list that only grows, and reads as default values beyond its end.
    template <class T>
    struct Indexer {
        std::vector<T> elements;

        T operator[](int index) const { return index < std::ssize(elements) ? elements.at(index) : T{}; }

        void ensureSize(int size) {
            if (std::ssize(elements) < size) elements.resize(size + size / 2);
        }
    };

    Button Jump;
    Vector2 MoveInput{0, 0};
    /// Aimed at while it lives.
    Ref<Character2D> Target;

    CharacterInput() { _actions.ensureSize(2); }

    const Indexer<Button>& Actions() const { return _actions; }
    const Indexer<Vector2>& Axises() const { return _axises; }

    /// Where `Target` is, or else the point last set.
    Vector3 TargetPosition() const;
    /// Also drops `Target`.
    void SetTargetPosition(Vector3 position);
    /// True for a new input too, which aims at the origin until it is reset.
    bool HasTargetPosition() const { return Target || !std::isnan(_targetPosition.x); }
    void RemoveTarget() { SetTargetPosition(WithX(_targetPosition, kNaN)); }

    void UpdateJump(bool input) { Jump.Value = input; }
    void UpdateAxis(int index, Vector2 value);
    void UpdateAction(int index, bool value);
    /// Sets the actions from 0 on.
    void UpdateActions(std::same_as<bool> auto... values) {
        _actions.ensureSize(sizeof...(values));
        int index = 0;
        (UpdateAction(index++, values), ...);
    }

    void Consumed();
    /// Releases everything but the axes, without an edge.
    void Reset();

private:
    Indexer<Button> _actions;
    Indexer<Vector2> _axises;
    /// None when x is NaN.
    Vector3 _targetPosition = kZero;
};

}  // namespace Varkel
