/*
 * Declares a level component that moves 2D bodies along a pose curve and that a spawner can also
 * drive directly, through the ids that AddBody returns. Level inputs that set a speed or a time
 * act on the current selection, whereas the methods with an id act on that one entry, whatever is
 * selected. Both change the same entries, and one routine steps them all.
 */
#pragma once

#include <vector>

#include "core/scheduling/action_manager.h"
#include "level/components/movement/base_movement_module.h"
#include "level/components/movement/body_selection.h"
#include "level/components/movement/movement_module_interface.h"

namespace Varkel {

/// Drives 2D bodies along a pose curve by their velocities. Any input not listed means forward.
class MovementModule : public ComponentKind<MovementModule> {
    VARKEL_TYPE(MovementModule, ComponentDefinition);

public:
    using Mode = BaseMovementModule::Mode;
    using MovingObject = BaseMovementModule::MovingObject;

    enum Input { kForward, kBackward, kStop, kSelect, kSetTime };
    enum Output { kBodies, kReachedEnd, kReachedStart };

    class Data : public BaseMovementModule::BaseData, public IMovementModule {
        VARKEL_TYPE(Data, BaseMovementModule::BaseData);

    public:
        bool autoStart = false;
        float motorForce = 0;
        bool startFromInitialPosition = true;  ///< A body is placed on the path as soon as it is added.

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

        int AddBody(Rigidbody2D* body, float normalizedTime) override;
        // Scales the time that each step adds, so 0.5 takes twice the authored duration. An id
        // that was never handed out throws.
        void SetSpeed(int id, float speed) override { _objects.at(id).velocity = speed; }
        void RemoveBody(int id) override;
        void SetBody(int id, Rigidbody2D* body) override;
        // 1 second on a curve of 4 gives 0.25. The result can lie a little outside 0 to 1, since
        // an end is noticed a step late.
        float GetNormalizedTime(int id) const override { return _objects.at(id).time / poseCurve.duration; }

        Mode GetMode() const { return _mode; }
        void SetMode(Mode mode) { _mode = mode; }

    private:
        void CollectBodies();
        void SetSelectedSpeed(float speed);
        void EnsureRoutine();
        void Step();
        void Brake(MovingObject& entry) const;
        void Advance(std::size_t id);
        void Drive(const MovingObject& entry) const;

        Mode _mode = Mode::Normal;
        std::vector<MovingObject> _objects;
        ActionManager::Routine _routine;
        BodySelection _selection;
    };
};

}  // namespace Varkel
