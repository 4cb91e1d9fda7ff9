#include "control/debug/debug_lock.h"

#include "flow/context/a_game_context.h"
#include "flow/progress/a_game_progress.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/services/app_settings.h"
#include "platform/services/grindle.h"

namespace Varkel::Kolvark {
namespace {

constexpr const char* kRitualCompleteKey = "debug_menu_ritual_complete";
constexpr const char* kLastPasswordKey = "debug_menu_last_activated_password";

/// The side of a corner, as a share of the screen's width.
constexpr float kCornerSize = 0.2f;
constexpr int kLeftPresses = 4;
/// Real seconds from the last press that was no part of the gesture to its end.
constexpr float kPatternInputTime = 5;

/// Keeps the code out of the save file: it is scrambled over 64 bits, which are then folded into 32.
int Digest(int code) {
    uint64_t bits = static_cast<uint32_t>(code) + 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<int>(bits ^ bits >> 32);
}

}  // namespace

void DebugLock::Load(AGameContext& context) {
    if (Grindle::GetRemoteInt("debug_menu_enabled", Engine::Settings().development) != 0) {
        Unlock();
        return Log::Info("VARKELDEBUG22: Debug Menu Ritual Remotely Completed!");
    }
    const int builtIn = TryParseInt(Engine::Get<AppSettings>().GetString("debugMenuPassword")).value_or(kNoCode);
    _password = Grindle::GetRemoteInt("debug_menu_password", builtIn);
    const AGameProgress& progress = context.GameProgressValue();
    _ritualComplete =
        progress.GetBool(kRitualCompleteKey) && progress.GetInt(kLastPasswordKey, Digest(builtIn)) == Digest(_password);
}

void DebugLock::Store(AGameContext& context) const {
    context.GameProgressValue().SetBool(kRitualCompleteKey, _ritualComplete);
    context.GameProgressValue().SetInt(kLastPasswordKey, Digest(_password));
}

DebugLock::Outcome DebugLock::Press(Vector2 position, Vector2 screenSize) {
    const float corner = kCornerSize * screenSize.x;
    const bool isTop = position.y > screenSize.y - corner;
    const bool isTopLeft = isTop && position.x < corner;
    if (_ritualComplete) return isTopLeft ? Outcome::Open : Outcome::Nothing;
    if (isTopLeft && _patternIndex < kLeftPresses) {
        ++_patternIndex;
        return Outcome::Nothing;
    }
    const bool endsGesture = _patternIndex == kLeftPresses && isTop && position.x > screenSize.x - corner &&
                             Time::UnscaledNow() - _patternInputStart < kPatternInputTime;
    _patternIndex = 0;
    _patternInputStart = Time::UnscaledNow();
    if (!endsGesture) return Outcome::Nothing;
    _passwordInput = 0;
    return Outcome::AskForCode;
}

bool DebugLock::Type(int digit) {
    // Past every possible code, further digits change nothing.
    if (_passwordInput <= std::numeric_limits<int>::max()) _passwordInput = _passwordInput * 10 + digit;
    return IsCodeTyped();
}

void DebugLock::Reset() {
    _passwordInput = 0;
    _patternIndex = 0;
    _patternInputStart = Time::UnscaledNow();
}

}  // namespace Varkel::Kolvark
