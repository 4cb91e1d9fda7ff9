#include "level/runtime/base_component.h"

#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"

namespace Varkel {

namespace {

void Defer(ActionManager& actions, std::function<void()> action, bool runIfStopped) {
    actions.DoTimedAction(0, nullptr, [action = std::move(action), runIfStopped](bool completed) {
        if (completed || runIfStopped) action();
    });
}

}  // namespace

VARKEL_FIELDS(BaseComponent, position);

Value BaseComponent::HandleInput(ILogicComponent*, int, const Value&) {
    return this;
}

void BaseComponent::Attach(LevelPlayer& player, ComponentMap siblings) {
    _levelPlayer = player;
    _siblings = std::move(siblings);
}

LevelPlayer& BaseComponent::Player() const {
    return *_levelPlayer;
}

Value BaseComponent::Fire(int output, const Value& value) {
    return Links().InvokeSimple(this, output, value, _siblings);
}

LogicConnections::InvokeEnumerator BaseComponent::Ask(int output) {
    return Links().Invoke(this, output, {}, _siblings);
}

bool BaseComponent::HasLinks(int output) {
    return Links().GetConnectionCount(output) > 0;
}

void BaseComponent::OnNextStep(std::function<void()> action, IfStopped ifStopped) {
    Defer(Player().GetFixedActionManager(), std::move(action), ifStopped == IfStopped::Run);
}

void BaseComponent::OnNextFrame(std::function<void()> action, IfStopped ifStopped) {
    Defer(Player().GetActionManager(), std::move(action), ifStopped == IfStopped::Run);
}

const LogicConnections& BaseComponent::Links() {
    static const LogicConnections kNoLinks;
    const LogicConnections* links = Connections();
    return links ? *links : kNoLinks;
}

}  // namespace Varkel
