#pragma once

#include <cstdint>

#include "platform/math/vector.h"

namespace Varkel {
class AGameContext;
}

namespace Varkel::Kolvark {

/// What keeps players out of the debug menu: four presses in the top left corner, one in the top right, and then a
/// code. Once the code has been typed, one press in the top left is enough, in later runs too, until the code changes.
class DebugLock {
public:
    /// What a press leads to.
    enum class Outcome { Nothing, AskForCode, Open };

    /// Reads the code in force and whether it has been typed before. Until then the lock is shut.
    void Load(AGameContext& context);
    /// Writes that to the progress, without saving it.
    void Store(AGameContext& context) const;

    bool IsUnlocked() const { return _ritualComplete; }
    void Unlock() { _ritualComplete = true; }

    /// `position` is in pixels from the bottom left of a screen of `screenSize`.
    Outcome Press(Vector2 position, Vector2 screenSize);
    /// Adds a digit, and says whether those typed so far are the code.
    bool Type(int digit);
    bool IsCodeTyped() const { return _passwordInput == _password; }
    /// Forgets the presses and the digits.
    void Reset();

private:
    static constexpr int kNoCode = -1;

    int _password = kNoCode;
    int64_t _passwordInput = 0;
    int _patternIndex = 0;
    float _patternInputStart = 0;
    bool _ritualComplete = false;
};

}  // namespace Varkel::Kolvark
