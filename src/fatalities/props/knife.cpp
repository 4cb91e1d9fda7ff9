/*
 * Turns the trigger contacts of a knife into results for its station. An Init overload ties the
 * knife to one station, and contacts are ignored until that is done. OnTriggerEnter then passes a
 * character on to HitFigure and makes a melon burst. Both need isThrowed, so a knife still in the
 * hand harms nothing.
 */
#include "fatalities/props/knife.h"

#include "characters/character/holdable_character.h"
#include "fatalities/stations/knives/knife_throw.h"
#include "fatalities/stations/knives/knife_throw_endless.h"
#include "fatalities/stations/knives/knife_throw_watermelon.h"
#include "fatalities/stations/knives/watermelon.h"
#include "platform/base/log.h"
#include "platform/physics3d/collider.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Knife);

void Knife::Init(KnifeThrow& station) {
    knifeThrow = station;
}

void Knife::Init(KnifeThrowEndless& station) {
    knifeThrowEndless = station;
}

void Knife::Init(KnifeThrowWatermelon& station) {
    knifeThrowWatermelon = station;
}

void Knife::OnTriggerEnter(Collider& other) {
    Log::Info("Knife touched {}", other.GetSceneObject().Name());
    if (!knifeThrow && !knifeThrowEndless && !knifeThrowWatermelon) return;
    // Once the last knife is in, the wheel does the killing.
    if (knifeThrow && knifeThrow->knifeModule.IsCharacterDieByWheel()) return;

    if (HoldableCharacter* character = other.GetComponentInParent<HoldableCharacter>(); character && HitsFigures()) {
        HitFigure(*character, other);
    }
    // IsHit keeps a melon from bursting twice when several contacts arrive.
    if (auto* melon = other.GetComponent<Watermelon>(); melon && !melon->IsHit() && isThrowed) {
        melon->SetHit();
        melon->WaterMelonExplosion();
    }
}

void Knife::HitFigure(HoldableCharacter& character, const Collider& other) const {
    if (knifeThrow) {
        knifeThrow->EnemyKnifeDeath();
    } else if (knifeThrowEndless) {
        // Only the head counts for this station: a contact with another body part changes nothing.
        if (other.AttachedBody() == &character.bodyReferences.Head()) knifeThrowEndless->EnemyKnifeDeath();
    } else {
        // OnTriggerEnter has checked that one of the three is set, so it must be this one.
        knifeThrowWatermelon->EnemyKnifeDeath();
    }
}

}  // namespace Varkel::Kolvark
