#pragma once

#include "fatalities/stations/highway.h"
#include "level/runtime/base_component.h"

namespace Varkel::Kolvark {

/// The highway's traffic on its own, for a level: each car kills whoever it hits.
class HighwayCPI : public Behaviour, public IComponentExtension {
    VARKEL_TYPE(HighwayCPI, Behaviour);

public:
    class Car : public Behaviour {
        VARKEL_TYPE(Car, Behaviour);

    public:
        Ref<HighwayCPI> Owner;
        Highway::CarMechanics Mechanics;
        Ref<Rigidbody> body;

    private:
        void OnCreate() override;
        void OnPhysicsStep() override;
        void OnCollisionEnter(const Collision& collision) override;
    };

    Ref<Transform> leftLaneStart, rightLaneStart;
    Highway::SpawnMechanics leftLaneSpawnMechanics, rightLaneSpawnMechanics;
    std::vector<Pool<Rigidbody>> leftLaneCars, rightLaneCars;
    Highway::CarMechanics carMechanics;
    /// Spawned where a car hits a character.
    ReusableReference hitEffect;

    void Start(const BaseComponent::InitArgs& args) override;

private:
    void SpawnCars();
    void SpawnLane(const Highway::SpawnMechanics& mechanics, std::vector<Pool<Rigidbody>>& cars, Transform& start,
                   float& timer);

    Ref<LevelPlayer> _player;
    float _leftLaneTimer = 0, _rightLaneTimer = 0;
};

}  // namespace Varkel::Kolvark
