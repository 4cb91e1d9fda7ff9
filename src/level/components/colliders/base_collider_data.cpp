/*
 * Readies a collider component's layer and scene object, and decides which contacts reach the
 * outputs. Derived classes call Start before CreateObject, which copies the layer that Start has
 * settled, and pass the contacts they accept to Enter and Exit.
 */
#include "level/components/colliders/base_collider_data.h"

#include "core/loading/game_setup.h"
#include "level/runtime/level.h"
#include "level/runtime/level_player.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Varkel {

void BaseColliderData::Start(const InitArgs& args) {
    if (layer < 0) layer = args.player->level->GetGameSetup().defaultTriggerType;
    if (!HasLinks(kBodies)) return;
    // Links are asked a step later, not during Start, and each answer goes to the derived class.
    OnNextStep([this] {
        for (const Value& body : Ask(kBodies)) ListenTo(body);
    });
}

Value BaseColliderData::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case kEnable:
        case kDisable: SetContactsEnabled(index == kEnable); break;
        case kSetLayer:
            layer = InputIndex(input);
            if (_object) _object->SetLayer(layer);
            break;
        case kSetLayerMask: layerMask = InputIndex(input); break;
    }
    return {};
}

SceneObject& BaseColliderData::CreateObject(const char* name, const InitArgs& args) {
    _object = SceneObject::Create(name, args.parentTr.Get());
    _object->GetTransform().SetLocalPosition(position);
    _object->GetTransform().SetLocalRotation(rotation);
    _object->SetLayer(layer);
    return *_object;
}

void BaseColliderData::Enter(const Value& body) {
    // In cumulative mode two bodies entering take the count from 0 to 2 and only the first fires;
    // leaving takes it back to 0 and only the last fires. Other modes never touch the count.
    if (activation != Activation::CumulativeEnterExit || _itemCount++ == 0) Fire(kEnter, body);
}

void BaseColliderData::Exit(const Value& body) {
    if (activation != Activation::CumulativeEnterExit || --_itemCount == 0) Fire(kExit, body);
}

}  // namespace Varkel
