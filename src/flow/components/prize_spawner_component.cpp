/*
 * Draws one prize at the start, shows it at once or on request, and pays it out at most once per
 * start. The drawn index is the shared state: it selects the icon, the amount added to the
 * reachable score and the award. An index of -1 still gives a pickup that can be collected but
 * pays nothing.
 */
#include "flow/components/prize_spawner_component.h"

#include "flow/context/a_game_context.h"
#include "flow/menus/menu_manager.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/instantiate.h"

namespace Varkel {

VARKEL_COMPONENT(PrizeSpawnerComponent, _connections, _parent, visualRes, customIcon, visualScale, prizePool,
                 updateHudWhenCollected, autoSpawn, collectEffect);

void PrizeSpawnerComponent::Data::Start(const InitArgs& args) {
    BaseLevelPlayer& player = BaseLevelPlayer::From(Player());
    _parentTR = args.parentTr;
    _collected = false;
    // Drawn before the visual is made, because UpdateVisual picks the icon by this index.
    const PrizeData* prize = SelectPrize(_selectedPrize);
    if (autoSpawn) InitializeVisual(_parentTR.Get());
    if (prize && prize->giftType == PrizeData::Type::Score)
        player.SetTotalScore(player.TotalScore() + prize->CalculateValue(0));
}

Value PrizeSpawnerComponent::Data::HandleInput(ILogicComponent*, int index, const Value&) {
    if (index != kShow) {
        TryCollect();
    } else if (_parentTR) {
        InitializeVisual(_parentTR.Get());
    }
    return {};
}

Transform* PrizeSpawnerComponent::Data::PrefabReference() const {
    return visualRes ? &visualRes->GetTransform() : nullptr;
}

const PrizeData* PrizeSpawnerComponent::Data::SelectPrize(int& index) const {
    index = prizePool.empty() ? -1 : Random().Range(0, static_cast<int>(prizePool.size()));
    // Points into the pool itself, so it holds only while the pool is not resized.
    return index < 0 ? nullptr : &prizePool[index];
}

SpriteRenderer& PrizeSpawnerComponent::Data::CreateAutoVisual() {
    return SceneObject::Create("reward").AddComponent<SpriteRenderer>();
}

void PrizeSpawnerComponent::Data::InitializeVisual(Transform* parent) {
    _visual = visualRes ? Instantiate(*visualRes) : CreateAutoVisual();
    _visual->GetTransform().SetParent(parent, Keep::Local);
    _visual->GetTransform().SetLocalPosition(position);
    UpdateVisual(*_visual, _selectedPrize);
}

void PrizeSpawnerComponent::Data::UpdateVisual(SpriteRenderer& renderer, int prizeIndex) const {
    // Starts from the template's scale rather than the renderer's current one, so repeated calls
    // do not build up: 2 on a template of 0.5 always gives 1.
    renderer.GetTransform().SetLocalScale(visualScale * (visualRes ? visualRes->GetTransform().LocalScale() : kOne));
    Sprite* prizeIcon = prizeIndex >= 0 ? prizePool[prizeIndex].Icon() : nullptr;
    // The prize's own icon wins over the custom one; with neither, the renderer keeps the sprite
    // it already has.
    if (Sprite* icon = prizeIcon ? prizeIcon : customIcon.Get()) renderer.sprite = icon;
}

bool PrizeSpawnerComponent::Data::TryCollect() {
    if (_collected || !_visual) return false;
    // Set before the effect and the award, so a further collect that arrives during them pays
    // nothing.
    _collected = true;
    // Spawned under the visual's parent, not the visual, which is switched off next.
    collectEffect.SpawnItem(position, _visual->GetTransform().Parent());
    _visual->GetSceneObject().SetActive(false);

    AGameContext& context = BaseLevelPlayer::ContextOf(Player());
    if (_selectedPrize >= 0) prizePool[_selectedPrize].AwardAndSave(context, BaseLevelPlayer::From(Player()).Score());
    BaseMenu* top = context.GetMenuManager() ? context.GetMenuManager()->TopMenu() : nullptr;
    // Comes after the award, as the menu reads the balance while preparing.
    if (updateHudWhenCollected && top) top->Prepare();
    return true;
}

}  // namespace Varkel
