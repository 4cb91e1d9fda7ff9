#pragma once

#include <string>

namespace Varkel {
class BaseLevelPlayer;
class Sprite;
}  // namespace Varkel

namespace Varkel::Kolvark {

class HoldableCharacter;

/// Anything that borrows the hand, the controls and the camera for a while: a station, a weapon, a power-up.
class IMiniGame {
public:
    virtual BaseLevelPlayer& Player() const = 0;
    /// Who is being worked on, or null.
    virtual HoldableCharacter* Character() const = 0;
    /// Its key in analytics and quests. With an empty name it reports nothing.
    virtual const std::string& Name() const = 0;
    /// The name of one that reports nothing.
    static inline const std::string kNoName;
    virtual void SetName(std::string name) = 0;

    /// Whether activating it counts as using a station. A power-up's does not.
    virtual bool CountsForQuests() const { return true; }
    /// Whether activating it makes `Character` busy. A station that collects several sees to their modes itself.
    virtual bool MakesCharacterBusy() const { return true; }

protected:
    ~IMiniGame() = default;
};

/// A mini-game that finishes a character off, and that menus can show.
class IFatality : public IMiniGame {
public:
    virtual Sprite* Icon() const = 0;
    virtual void SetIcon(Sprite* icon) = 0;
    virtual Sprite* RoundedIcon() const = 0;
    virtual void SetRoundedIcon(Sprite* icon) = 0;
    /// Of several new ones, the highest is announced as the next unlock.
    virtual int Priority() const = 0;
    virtual void SetPriority(int priority) = 0;

protected:
    ~IFatality() = default;
};

/// A fatality whose blows can be heard. Mixed in beside `IFatality`.
class IFatalityExtended {
public:
    virtual void PlayHitSoundEffect() = 0;

protected:
    ~IFatalityExtended() = default;
};

}  // namespace Varkel::Kolvark
