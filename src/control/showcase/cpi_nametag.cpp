/*
 * Lays out a tag from its name and flag, and drives its bar by the health of the character above
 * it in the hierarchy. The setters and random pickers change a field and then call `FixUI`, while
 * the bar is brought up to date frame by frame.
 */
#include "control/showcase/cpi_nametag.h"

#include "characters/character/holdable_character.h"
#include "platform/base/log.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text/text_3d.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(CPINametag::HPColor, ratio, color);
VARKEL_FIELDS(CPINametag, characterNames, characterFlags, hpColors, characterName, countryFlag, flagOffset, nameText,
              flagRenderer, HPBar, HPBarMask, HPBarPos, hpColorIndex, chr);

void CPINametag::OnFirstFrame() {
    FixUI();
    // The resting place of the mask, taken before the first slide. `OnFrame` measures from here
    // and not from the last position, so shifts do not add up.
    if (HPBarMask) HPBarPos = HPBarMask->GetTransform().LocalPosition();
    hpColorIndex = 0;
    if (HPBar && !hpColors.empty()) HPBar->color = hpColors[0].color;
    chr = GetComponentInParent<HoldableCharacter>();
    if (chr) {
        _placed = true;
        return;
    }
    Log::Warning("CPI Nametag must be placed under a HoldableCharacter!");
    SetEnabled(false);
}

void CPINametag::OnFrame() {
    if (!_placed || !chr) return;
    // A maximum of zero or less counts as no health, which also avoids dividing by zero.
    const float health = chr->MaxHealth() > 0 ? chr->CurrentHealth() / chr->MaxHealth() : 0;
    // One step a frame, so that a sudden fall shows every colour on its way down.
    if (hpColorIndex < std::ssize(hpColors) && hpColors[hpColorIndex].ratio > health &&
        hpColorIndex + 1 < std::ssize(hpColors)) {
        // A colour is left once health drops below its own ratio. With ratios 0.6, 0.3 and 0 and
        // health at 0.2, one frame moves the index from 0 to 1 and the next to 2, where it stays.
        ++hpColorIndex;
        if (HPBar) HPBar->color = hpColors[hpColorIndex].color;
    }
    if (!HPBarMask) return;
    const float width = HPBarMask->sprite ? HPBarMask->sprite->GetBounds().Size().x : 0;
    // With a mask 2 wide, full health shifts it by 0 and a quarter of health by 0.75 * 2 = 1.5
    // along x.
    HPBarMask->GetTransform().SetLocalPosition({HPBarPos.x + (1 - health) * width, HPBarPos.y, HPBarPos.z});
}

void CPINametag::SetName(const std::string& name) {
    characterName = name;
    FixUI();
}

void CPINametag::SetFlag(Sprite* flag) {
    countryFlag = flag;
    FixUI();
}

void CPINametag::RandomizeName() {
    // An empty list keeps the present name.
    if (!characterNames.empty()) characterName = characterNames[Random().Range(0, int(characterNames.size()))];
    FixUI();
}

void CPINametag::RandomizeFlag() {
    if (!characterFlags.empty()) countryFlag = characterFlags[Random().Range(0, int(characterFlags.size()))];
    FixUI();
}

void CPINametag::FixUI() {
    if (nameText) nameText->text = characterName;
    if (!flagRenderer) return;
    flagRenderer->sprite = countryFlag;
    // Read after the new text is assigned. A name 2 wide with an x offset of 0.3 puts the flag at
    // 1 + 0.3 = 1.3.
    const float halfWidth = nameText ? nameText->TextBounds().width / 2 : 0;
    flagRenderer->GetTransform().SetLocalPosition({halfWidth + flagOffset.x, flagOffset.y, flagOffset.z});
}

}  // namespace Varkel::Kolvark
