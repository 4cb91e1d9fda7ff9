#pragma once

#include <functional>
#include <string>

#include "flow/menus/base_menu.h"
#include "level/runtime/extras.h"

namespace Varkel {

/// One step in the flow controller's queue. Known as `MenuManager::Action`.
struct FlowAction {
    enum class Operation { open, close, popUntil };

    enum class Type {
        MainMenu,
        LevelSelect,
        Hud,
        Level,
        Market,
        Pause,
        TimeScale,  ///< Open lets the game run, the others freeze it.
        Loading,
        Null,  ///< No menu: popping until it empties the stack.
        GameOver,
        Delay,
        CustomMenu,
        CustomAction,
    };

    Operation operation = Operation::open;
    Type type = Type::Null;
    /// Leaves out the menu's animation.
    bool immediate = false;
    /// Real seconds of a `Delay`.
    float param1 = 0;
    Ref<BaseMenu> customMenu;
    /// What an opened level starts with as its extras.
    Extras data;
    /// The step of a `CustomAction`, which must call `ConsumeQueue` when it is done.
    std::function<void(const FlowAction&)> customAction;

    static FlowAction Open(Type type) { return {Operation::open, type}; }
    static FlowAction Close(Type type) { return {Operation::close, type}; }
    static FlowAction PopAll() { return {Operation::popUntil, Type::Null}; }
    static FlowAction OpenLevel(Extras args) { return {.type = Type::Level, .data = std::move(args)}; }
    static FlowAction OpenMenu(BaseMenu* menu) { return {.type = Type::CustomMenu, .customMenu = menu}; }
    static FlowAction DelayAction(float duration) { return {.type = Type::Delay, .param1 = duration}; }
    static FlowAction Custom(std::function<void(const FlowAction&)> step) {
        return {.type = Type::CustomAction, .customAction = std::move(step)};
    }

    FlowAction Immediately() && {
        immediate = true;
        return std::move(*this);
    }

    /// As in "(open , Level)".
    std::string ToString() const;
};

}  // namespace Varkel
