#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {

class HandCharacter;

/// Dresses a hand model that a station or prop animates by itself in the skin that the player's hand wears, so that
/// the hand which takes over looks like the one it stands in for. The model keeps its own rig, animator and whatever
/// it holds; the skin's parts take the places of its bare ones, and the skin's ornaments are added where they hang on
/// the skin. The skin's feature stays with the player's hand.
class HandModelDresser : public Behaviour {
    VARKEL_TYPE(HandModelDresser, Behaviour);

    /// Left empty, the hand of the level that this model is in.
    Ref<HandCharacter> hand;

    /// The skin id that it wears now; -1 while bare.
    int DressedIndex() const { return _dressedIndex; }

private:
    /// Before it is first drawn: a model that a station shows only for its scene is enabled just then.
    void OnEnable() override;
    /// Follows the player's hand into any other skin.
    void OnFrame() override;

    HandCharacter* PlayersHand();
    void Refresh();
    void Dress(const Transform& skin, Transform& model);
    void Undress();

    /// The copies of the skin's parts, and the model's own parts that they hide.
    std::vector<Ref<SceneObject>> _worn;
    std::vector<Ref<SceneObject>> _covered;
    int _dressedIndex = -1;
};

}  // namespace Varkel::Kolvark
