#pragma once

namespace Varkel {

class Rigidbody2D;

/// A component that drives 2D bodies along a path, as a spawner sees it.
class IMovementModule {
public:
    /// The input on which such a component answers with itself.
    static constexpr int kQueryInput = 1024;
    /// Level files may link to that input.
    static bool HasInputChannel(int number) { return number == kQueryInput; }

    /// Puts a body on the path, from 0 (its start) to 1 (its end), and returns the entry's id.
    virtual int AddBody(Rigidbody2D* body, float normalizedTime) = 0;

    /// 1 is forward at the authored pace, -1 backward, 0 stopped.
    virtual void SetSpeed(int id, float speed) = 0;

    virtual void RemoveBody(int id) = 0;

    /// Gives an entry another body and places that at the entry's pose.
    virtual void SetBody(int id, Rigidbody2D* body) = 0;

    virtual float GetNormalizedTime(int id) const = 0;

protected:
    ~IMovementModule() = default;
};

}  // namespace Varkel
