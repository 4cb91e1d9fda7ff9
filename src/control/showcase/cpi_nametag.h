#pragma once

#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace Varkel {
class Sprite;
class SpriteRenderer;
class Text3D;
}  // namespace Varkel

namespace Varkel::Kolvark {

class HoldableCharacter;

/// A name, a flag and a health bar over an enemy's head. The bar steps through its colours as the enemy is hurt.
class CPINametag : public Behaviour {
    VARKEL_TYPE(CPINametag, Behaviour);

public:
    /// The bar's colour from `ratio` of full health down.
    struct HPColor {
        VARKEL_RECORD(HPColor);

        float ratio = 1;
        Color color = kWhite;
    };

    std::vector<std::string> characterNames;
    std::vector<Ref<Sprite>> characterFlags;
    /// In order of falling `ratio`.
    std::vector<HPColor> hpColors;
    std::string characterName;
    Ref<Sprite> countryFlag;
    /// Added to the point half the name's width along x.
    Vector3 flagOffset = kZero;
    Ref<Text3D> nameText;
    Ref<SpriteRenderer> flagRenderer;
    Ref<SpriteRenderer> HPBar;
    /// A mask sprite that slides over the bar to hide the health lost.
    Ref<SpriteRenderer> HPBarMask;
    Vector3 HPBarPos = kZero;
    int hpColorIndex = 0;
    Ref<HoldableCharacter> chr;

    void SetName(const std::string& name);
    void SetFlag(Sprite* flag);
    void RandomizeName();
    void RandomizeFlag();
    /// Shows the name and flag, the flag just past the name.
    void FixUI();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    bool _placed = false;
};

}  // namespace Varkel::Kolvark
