#pragma once

#include "kits/platformer/attacks/a_attack_module.h"

namespace Varkel {

/// A combo of swings, each with its own hit area. Jumping is suppressed and the move input fades while it swings.
class MeleeAttack : public ASingleDamageAttack {
    VARKEL_TYPE(MeleeAttack, ASingleDamageAttack);

    struct AttackSetup {
        VARKEL_RECORD(AttackSetup);

        /// On only in division 1.
        Ref<Collider2D> trigger;
        AnimationSpliter times;
        CharacterEffectGroup characterEffect;
    };

    /// Of every swing.
    float damage = 4;
    std::vector<AttackSetup> attacks;
    /// Swings on track 1 over the walk animation, which goes on.
    bool enableWalkAnimation = false;
    /// The share of the move input lost each step; 0 leaves the input alone.
    float moveInputDecay = 0.1f;
    float gravityScale = 1;
    /// On velocity and move input at each swing's start.
    float startSpeedMultiplayer = 1;
    /// The share of the start velocity given back when a swing ends.
    float restoreSpeedRate = 0;
    /// Seconds after a swing within which a new start continues the combo.
    float comboResetTime = 0.3f;

    float DPS() const override;
    bool UpdateModule(Character2D& character, CharacterInput::Button button, Character2DState& state) override;
    bool TryEnable(Character2D& character, CharacterInput::Button button, int actionIndex) override;
    void Interrupted(Character2D&) override { Finish(); }
    bool TryContinue(Character2D& character);
    void StartNextAttack(Character2D& character);
    void Finish();
    int CurrentAttack() const { return _currentAttack; }

protected:
    float& DamageValue() override { return damage; }

private:
    void OnCreate() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void SetTrigger(bool enabled);

    Vector3 _startSpeed = kZero;
    int _currentAttack = 0;
    Ref<Character2D> _character;
    Vector2 _moveInput{0, 0};
    AnimationSpliter::Updater _updater;
    int _pressCount = 0;
    float _lastAttackEnd = 0;
};

}  // namespace Varkel
