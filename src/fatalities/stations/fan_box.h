#pragma once

#include <vector>

#include "fatalities/station.h"
#include "minigame/mini_game_helper.h"

namespace Varkel {
class AReusableItem;
}

namespace Varkel::Kolvark {

class CharacterTaser;
class Fan;

/// A box of fans. A character carried into its trigger goes to the nearest fan that has nobody yet, which pulls it
/// against its blades, electrocutes it and blows it apart. Each fan works once.
class FanBox : public Station {
    VARKEL_TYPE(FanBox, Station);

public:
    /// At least one.
    std::vector<Ref<Fan>> fans;

    FanBox() : Station("Fan") {}

    /// Spent once every fan has been given somebody.
    bool IsSpent() const override;

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void NUpdate() override;
    void FUpdate() override {}

    /// The last character seen in the trigger.
    Ref<HoldableCharacter> _chr;
};

/// One fan of a `FanBox`, set up by its box. It is a scene of its own: it takes the figure from the hand, pulls its
/// hip to `pullPosition`, zaps it and at last kills it.
class Fan : public MiniGameBehaviour {
    VARKEL_TYPE(Fan, MiniGameBehaviour);

public:
    /// The box's, when not set.
    Ref<MiniGameHelper> miniGameHelper;
    /// The blades; hidden at the end.
    Ref<SceneObject> fan;
    /// Degrees a second.
    float fanRotateSpeed = 720;
    /// Where the hip is pulled.
    Ref<Transform> pullPosition;
    float pullTime = 1;
    float lookAtCorpseTime = 1.5f;
    float electrocutionTime = 2;
    /// The look flickers every base ± variance seconds.
    float electrocutionSwitchBaseTime = 0.12f;
    float electrocutionSwitchVariance = 0.05f;
    Ref<AReusableItem> electrocutionEffect;
    Ref<AReusableItem> explodeEffect;
    Ref<AReusableItem> electrocutionVibration;

    Fan() : MiniGameBehaviour("Fan") {}

    /// Joins the level with the box's sounds, and from now on runs every frame.
    void Init(BaseLevelPlayer& player, FatalitySoundPlayer& sounds);
    /// Takes the character only if it has none yet.
    void SetCharacter(HoldableCharacter& character);

    bool Started() const { return _started; }
    bool ElectrocutionStarted() const { return _electrocutionStarted; }
    bool Electrocuting() const { return _electrocuting; }
    bool Finished() const { return _finished; }

private:
    MiniGameHelper* HelperSetting() const override { return miniGameHelper.Get(); }
    void Update();
    void PullStep();
    void Electrocution();
    void Explode();

    FatalitySoundPlayer* _soundPlayer = nullptr;
    Ref<HoldableCharacter> _given;
    Ref<CharacterTaser> _taser;
    Vector3 _charHipPos = kZero;
    float _timeSoFar = 0;
    float _lastElectrocutionTime = 0;
    float _nextElectrocutionTime = 0;
    bool _started = false;
    bool _electrocutionStarted = false;
    bool _electrocuting = false;
    bool _finished = false;
};

}  // namespace Varkel::Kolvark
