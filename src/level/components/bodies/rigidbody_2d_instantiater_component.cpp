/*
 * Spawns 2D bodies from rings of fixed size, one ring for each template. `Spawn` picks a ring,
 * takes its next copy, sets the copy's angle, spin and velocity, and then announces it. `Start`
 * has to come first, as it sizes the rings and loads the velocity that spawning uses.
 */
#include "level/components/bodies/rigidbody_2d_instantiater_component.h"

#include "level/runtime/level_player.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"

namespace Varkel {

VARKEL_FIELDS(Rigidbody2DInstantiaterComponent::Pool, body);
VARKEL_FIELDS(Rigidbody2DInstantiaterComponent::Data::IntervalF, min, max);
VARKEL_COMPONENT(Rigidbody2DInstantiaterComponent, _connections, spawnVelocity, spawnAngle, spawnAngularVelocity,
                 maxCount, cacheObjectsOnStart, bodies, mode);

void Rigidbody2DInstantiaterComponent::Pool::Initialize(Transform& parent, int maxCount, bool fill) {
    _nextIndex = 0;
    _bodies.assign(std::max(maxCount, 0), nullptr);
    if (!fill) return;
    for (Ref<Rigidbody2D>& slot : _bodies) {
        // Filled copies lie inactive until `Take` reaches them; without filling, the slots stay
        // null and `Take` makes each copy on its first turn.
        slot = Instantiate(*body, &parent);
        slot->GetSceneObject().SetActive(false);
    }
}

Rigidbody2D& Rigidbody2DInstantiaterComponent::Pool::Take(Vector2 point, Transform& parent) {
    // With a `maxCount` of 0 or less the ring is empty, and `at` throws here before the remainder
    // below could divide by zero.
    Ref<Rigidbody2D>& slot = _bodies.at(_nextIndex);
    // Three slots go 0, 1, 2, 0, so the fourth spawn takes back the first copy even if it is still
    // in use.
    _nextIndex = (_nextIndex + 1) % _bodies.size();

    const auto place = [point](SceneObject& object) { object.GetTransform().SetPosition(ToVector3(point)); };
    if (!slot) return *(slot = Instantiate(*body, {.parent = &parent, .prepare = place}));

    SceneObject& object = slot->GetSceneObject();
    object.SetActive(false);  // So that its behaviours begin anew.
    // Moved while inactive, so that its behaviours wake at the new place and not at the old one.
    place(object);
    object.SetActive(true);
    return *slot;
}

float Rigidbody2DInstantiaterComponent::Data::IntervalF::NextRandom() const {
    return Random().Range(min, max);
}

void Rigidbody2DInstantiaterComponent::Data::Start(const InitArgs& args) {
    // A working copy: `kSetVelocity` changes this one and leaves the configured value as it was.
    _spawnVelocity = spawnVelocity;
    for (Pool& pool : bodies) pool.Initialize(*args.parentTr, maxCount, cacheObjectsOnStart);
}

Value Rigidbody2DInstantiaterComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case kSpawnAt: Spawn(ToVector2(input.AsVector())); break;
        // Counts for later spawns; bodies already out keep their motion.
        case kSetVelocity: _spawnVelocity = ToVector2(input.AsVector()); break;
        default: Spawn(); break;
    }
    return {};
}

Transform* Rigidbody2DInstantiaterComponent::Data::PrefabReference() const {
    return !bodies.empty() && bodies[0].body ? &bodies[0].body->GetTransform() : nullptr;
}

Rigidbody2D& Rigidbody2DInstantiaterComponent::Data::Spawn(Vector2 point) {
    if (bodies.empty()) throw InvalidOperationError("The instantiater has no bodies to spawn.");
    const int poolCount = static_cast<int>(bodies.size());
    // In order, the start value of -1 makes the first spawn use pool 0.
    _nextObject = mode == SpawnMode::Random ? Random().Range(0, poolCount) : (_nextObject + 1) % poolCount;

    Rigidbody2D& body = bodies[_nextObject].Take(point, Player().GetTransform());
    // A reused copy still has the angle and motion of its last use, so all three are set on every
    // spawn, and before `kSpawned` so that receivers can override them.
    body.SetRotation(spawnAngle.NextRandom());
    body.SetAngularVelocity(spawnAngularVelocity.NextRandom());
    body.SetVelocity(_spawnVelocity);
    Fire(kSpawned, body);
    return body;
}

}  // namespace Varkel
