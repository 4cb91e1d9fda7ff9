#include "platform/physics3d/bullet/simulation.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/physics3d/bullet/solver.h"
#include "platform/physics3d/physics.h"

namespace Varkel::Bullet {
namespace {

constexpr int kIterations = 6;
/// Sub-steps of a step where nothing is fast, each no longer than a third of the usual step: a station that
/// shortens the step for its own sake does not need them finer still.
constexpr int kMinSubSteps = 3;
constexpr btScalar kLongestSubStep = btScalar(0.02) / kMinSubSteps;
constexpr int kMaxSubSteps = 12;
/// Units that the fastest body may cover in a sub-step: less than the radius of a wrist.
constexpr btScalar kMaxTravel = 0.15f;

constexpr btScalar kMaxSpeed = 200;
constexpr btScalar kMaxSpin = 50;
/// Of the centre, and of a point at the radius of gyration about it.
constexpr btScalar kSleepSpeed = 0.3f;
/// Slower impacts do not bounce, so that bouncy things come to rest.
constexpr btScalar kBounceSpeed = 2;
/// Friction stops growing with pressure here, so that a limb jammed against the floor slips rather than sticks.
constexpr btScalar kMaxGripAcceleration = 600;
/// Deeper than a resting contact sinks: what overlaps this much is being pushed out, which takes sub-steps.
constexpr btScalar kRestingDepth = 0.02f;
/// Points this close count as touching, so that a resting contact does not flicker.
constexpr btScalar kTouchDistance = 0.01f;

const Fixture* FixtureOf(const btCollisionObject& object, int child) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (!shape->isCompound()) return static_cast<const Fixture*>(object.getUserPointer());
    const auto* children = static_cast<const Fixture* const*>(object.getUserPointer());
    const int count = static_cast<const btCompoundShape&>(*shape).getNumChildShapes();
    return children && child >= 0 && child < count ? children[child] : nullptr;
}

/// The fixture of `part`, the whole shape of `object` or one of its compound's children, which are all different.
const Fixture* FixtureOfPart(const btCollisionObject* object, const btCollisionShape* part) {
    const btCollisionShape* shape = object->getCollisionShape();
    if (!shape->isCompound()) return shape == part ? FixtureOf(*object, 0) : nullptr;
    const auto& compound = static_cast<const btCompoundShape&>(*shape);
    for (int child = 0; child < compound.getNumChildShapes(); ++child) {
        if (compound.getChildShape(child) == part) return FixtureOf(*object, child);
    }
    return nullptr;
}

/// The pair that the dispatcher collides on this thread. A compound's children are filtered by shape alone, and
/// shapes are shared among alike colliders, so their fixtures are found through the objects of the pair.
thread_local std::array<const btCollisionObject*, 2> tColliding{};

/// A compound meets everything; the question comes again for each of its children, as `a` and `b`, of which either
/// may be the whole shape of the other object of the pair.
bool ShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    const auto [first, second] = tColliding;
    if (!first || !second) return true;
    const Fixture* fixtureA = FixtureOfPart(first, a);
    const Fixture* fixtureB = FixtureOfPart(second, b);
    if (!fixtureA || !fixtureB) {
        fixtureA = FixtureOfPart(second, a);
        fixtureB = FixtureOfPart(first, b);
    }
    return !fixtureA || !fixtureB || fixtureA->Meets(*fixtureB);
}

// What the pair filter needs of a fixture is copied onto its collision object at the start of each step, so that
// the filter, which runs for every pair in every sub-step, reads nothing else. The user index is the layer bit, the
// second one the layers it collides with, and the third holds flags, the slot of the fixture's id and the slots of
// the ids that it ignores: an id whose slot is not among them is not ignored, and the list need not be read.
constexpr uint32_t kHasFixture = 1;
constexpr uint32_t kIgnoresSome = 2;
constexpr int kSlotShift = 2;
constexpr int kSlots = 25;
constexpr int kIgnoredShift = 7;
static_assert(kSlots <= 1 << (kIgnoredShift - kSlotShift) && kIgnoredShift + kSlots <= 32);

uint32_t SlotOf(std::uint64_t id) {
    return uint32_t(id % kSlots);
}

void Label(btCollisionObject& object) {
    const Fixture* fixture = object.getCollisionShape()->isCompound() ? nullptr : FixtureOf(object, 0);
    if (!fixture) return object.setUserIndex3(0);
    uint32_t label = kHasFixture | SlotOf(fixture->id) << kSlotShift;
    if (!fixture->ignored.empty()) label |= kIgnoresSome;
    for (const std::uint64_t id : fixture->ignored) label |= 1u << (kIgnoredShift + SlotOf(id));
    object.setUserIndex3(int(label));
    object.setUserIndex(int(fixture->layerBit));
    object.setUserIndex2(int(fixture->collidesWith));
}

/// `ShapesMeet` for the shapes of two labelled objects.
bool LabelsMeet(const btCollisionObject* a, const btCollisionObject* b) {
    const auto labelA = uint32_t(a->getUserIndex3()), labelB = uint32_t(b->getUserIndex3());
    if (!(labelA & kHasFixture) || !(labelB & kHasFixture)) return true;
    if (!(uint32_t(a->getUserIndex2()) & uint32_t(b->getUserIndex()))) return false;
    if (!(labelA & kIgnoresSome)) return true;
    const uint32_t slotB = (labelB >> kSlotShift) & ((1u << (kIgnoredShift - kSlotShift)) - 1);
    return !(labelA >> kIgnoredShift & 1u << slotB) || FixtureOf(*a, 0)->Meets(*FixtureOf(*b, 0));
}

bool ObjectsMeet(const btCollisionObject* a, const btCollisionObject* b) {
    return !(a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) && a->hasContactResponse() &&
           b->hasContactResponse() && LabelsMeet(a, b) && a->checkCollideWith(b) && b->checkCollideWith(a);
}

bool SweptContinuously(const btCollisionObject* object) {
    return object->getCcdSquareMotionThreshold() != 0;
}

/// Filters pairs in the narrow phase, so that layers, joints and the kinematic flag can change at any time.
///
/// Whether two objects meet can change only between steps, so it is asked once a step of the pairs where nothing
/// moves: a step takes many passes, and most of its pairs lie still in most of them.
class Dispatcher final : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* configuration, Workers& workers)
        : btCollisionDispatcher(configuration), _workers(workers) {
        setDispatcherFlags(getDispatcherFlags() & ~CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
        setNearCallback(Collide);
    }

    /// From here until `EndStep` the objects' flags, layers and joints stay as they are.
    void BeginStep() { _withinStep = true; }
    void EndStep() { _withinStep = _pairsChecked = false; }

    // Pairs of two convex shapes that already have their contact manifold change nothing but that manifold, and
    // are collided side by side after all the others, which make, keep and drop manifolds in the order they come.
    void dispatchAllCollisionPairs(btOverlappingPairCache* cache, const btDispatcherInfo& info,
                                   btDispatcher*) override {
        btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
        _later.clear();
        for (int i = 0; i < pairs.size(); ++i) {
            if (Collide(pairs[i], *this, info, Later::Allowed)) _later.push_back(i);
        }
        const int jobs = int((_later.size() + kPairsInJob - 1) / kPairsInJob);
        _workers.Run(
            jobs,
            [&](int job, int) {
                const size_t end = std::min(_later.size(), size_t(job + 1) * kPairsInJob);
                for (size_t i = size_t(job) * kPairsInJob; i < end; ++i) {
                    defaultNearCallback(pairs[_later[i]], *this, info);
                }
            },
            _later.size() >= kPairsWorthSharing);
        _pairsChecked = _withinStep;
    }

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return a->isActive() || b->isActive();
    }

    // Continuous detection asks this before it sweeps against an object, but predicts contacts with objects that do
    // not meet all the same, and the islands leave those out by asking again. Every other contact belongs to a pair
    // that met when it was last dispatched.
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
        if (_pairsChecked && !SweptContinuously(a) && !SweptContinuously(b)) return true;
        return ObjectsMeet(a, b);
    }

private:
    static constexpr size_t kPairsInJob = 16;
    /// Fewer take less time than waking the threads.
    static constexpr size_t kPairsWorthSharing = 64;

    enum class Later : bool { Refused, Allowed };

    static void Collide(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
        Collide(pair, static_cast<Dispatcher&>(dispatcher), info, Later::Refused);
    }

    /// Collides the pair now, or says that it can be collided later, side by side with others.
    static bool Collide(btBroadphasePair& pair, Dispatcher& dispatcher, const btDispatcherInfo& info, Later later) {
        const auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        // A pair where nothing is awake is left as it is, but for the contacts of one that no longer meets, which
        // the first pass of a step has dropped.
        if ((!pair.m_algorithm || dispatcher._pairsChecked) && !a->isActive() && !b->isActive()) return false;
        if (!ObjectsMeet(a, b)) {
            if (pair.m_algorithm) {
                pair.m_algorithm->~btCollisionAlgorithm();
                dispatcher.freeCollisionAlgorithm(std::exchange(pair.m_algorithm, nullptr));
            }
            return false;
        }
        if (later == Later::Allowed && dispatcher.KeepsToItsManifold(pair)) return true;
        tColliding = {a, b};
        defaultNearCallback(pair, dispatcher, info);
        tColliding = {};
        return false;
    }

    /// Whether colliding the pair changes nothing but its one manifold: the shapes are convex, so that no other
    /// algorithm is made or dropped for parts of them, and the manifold is there already.
    bool KeepsToItsManifold(const btBroadphasePair& pair) {
        const auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (!pair.m_algorithm || !a->getCollisionShape()->isConvex() || !b->getCollisionShape()->isConvex()) {
            return false;
        }
        _manifoldsOfPair.resize(0);
        pair.m_algorithm->getAllContactManifolds(_manifoldsOfPair);
        return _manifoldsOfPair.size() == 1;
    }

    Workers& _workers;
    /// The pairs to collide side by side, by index.
    std::vector<int> _later;
    btManifoldArray _manifoldsOfPair;
    bool _withinStep = false;
    /// Every pair that no longer meets has lost its contacts in this step.
    bool _pairsChecked = false;
};

/// Bullet's tree without its running re-balancing, which orders nodes by address and so makes no two runs alike.
class RepeatableBroadphase final : public btDbvtBroadphase {
public:
    // New pairs are found as proxies move; only those that have parted are left to do.
    void calculateOverlappingPairs(btDispatcher* dispatcher) override {
        btBroadphasePairArray& pairs = m_paircache->getOverlappingPairArray();
        for (int i = pairs.size() - 1; i >= 0; --i) {
            auto* a = static_cast<btDbvtProxy*>(pairs[i].m_pProxy0);
            auto* b = static_cast<btDbvtProxy*>(pairs[i].m_pProxy1);
            if (!Intersect(a->leaf->volume, b->leaf->volume)) m_paircache->removeOverlappingPair(a, b, dispatcher);
        }
    }
};

btScalar InverseMass(const btCollisionObject* object) {
    const btRigidBody* body = btRigidBody::upcast(object);
    return body ? body->getInvMass() : 0;
}

btVector3 Limited(const btVector3& value, btScalar limit) {
    const btScalar squared = value.length2();
    if (squared <= limit * limit) return value;
    return std::isfinite(squared) ? value * (limit / btSqrt(squared)) : btVector3(0, 0, 0);
}

}  // namespace

SimulationParts::SimulationParts(int threads)
    : workers(std::make_unique<Workers>(threads)),
      configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<Dispatcher>(configuration.get(), *workers)),
      broadphase(std::make_unique<RepeatableBroadphase>()),
      solver(std::make_unique<Solver>()) {}

Simulation::Simulation(int threads)
    : SimulationParts(threads),
      btDiscreteDynamicsWorld(dispatcher.get(), broadphase.get(), solver.get(), configuration.get()) {
    gCompoundChildShapePairCallback = ShapesMeet;
    gCompoundCompoundChildShapePairCallback = ShapesMeet;
    setForceUpdateAllAabbs(false);
    btContactSolverInfo& settings = getSolverInfo();
    settings.m_numIterations = kIterations;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings.m_restitutionVelocityThreshold = kBounceSpeed;
    settings.m_linearSlop = 0.005f;
    settings.m_splitImpulsePenetrationThreshold = -0.005f;  // Pushing overlaps apart must not add speed.
    _solvers.push_back(solver.get());
    for (int worker = 1; worker < workers->Count(); ++worker) {
        _solvers.push_back(_ownSolvers.emplace_back(std::make_unique<Solver>()).get());
    }
}

void Simulation::SetMass(btRigidBody& body, btScalar mass, const btVector3& inertia) {
    body.setMassProps(mass, mass > 0 ? inertia : btVector3(0, 0, 0));
    body.updateInertiaTensor();
    const int flags = body.getCollisionFlags() & ~(btRigidBody::CF_STATIC_OBJECT | btRigidBody::CF_KINEMATIC_OBJECT);
    body.setCollisionFlags(mass > 0 ? flags : flags | btRigidBody::CF_KINEMATIC_OBJECT);
    const btScalar radius = mass > 0 ? btSqrt(inertia[inertia.maxAxis()] / mass) : 1;
    body.setSleepingThresholds(kSleepSpeed, kSleepSpeed / radius);
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
}

template <class Filter, class Visitor>
void Simulation::ForEachContact(Filter among, Visitor visit) {
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *dispatcher->getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0 || !among(std::as_const(manifold))) continue;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            btManifoldPoint& point = manifold.getContactPoint(p);
            const Fixture* a = FixtureOf(*manifold.getBody0(), point.m_index0);
            const Fixture* b = FixtureOf(*manifold.getBody1(), point.m_index1);
            if (a && b) visit(*a, *b, point, manifold);
        }
    }
}

void Simulation::Step(btScalar seconds, std::span<const Move> moves, const ContactListener& listener) {
    for (int i = 0; i < m_collisionObjects.size(); ++i) Label(*m_collisionObjects[i]);
    static_cast<Dispatcher&>(*dispatcher).BeginStep();
    for (const Move& move : moves) {
        btVector3 velocity, spin;
        btTransformUtil::calculateVelocity(move.body->getWorldTransform(), move.goal, seconds, velocity, spin);
        move.body->setLinearVelocity(velocity);
        move.body->setAngularVelocity(spin);
        move.body->forceActivationState(DISABLE_DEACTIVATION);
    }
    _calmSubSteps = std::min(kMinSubSteps, btMax(int(std::ceil(seconds / kLongestSubStep - btScalar(0.001))), 1));
    const int subSteps = PlanSubSteps(seconds);
    const GroupSizes groups = SortIntoGroups(seconds, moves);
    const bool split = subSteps > _calmSubSteps && groups.calm > 0;
    if (groups.resting == 0) {
        if (split) {
            StepInGroups(seconds, subSteps, moves, listener, 0);
        } else {
            for (int subStep = 0; subStep < subSteps; ++subStep) {
                internalSingleStepSimulation(seconds / btScalar(subSteps));
                MoveKinematics(moves, subSteps - subStep);
                if (listener) Report(listener, subStep, [](const btPersistentManifold&) { return true; });
            }
        }
    } else {
        // What rests goes first, in one sub-step, and then stands still while the rest goes as it would without it.
        StepGroups(GroupBit(Group::Resting), seconds, listener, 0);
        if (split) {
            StepInGroups(seconds, subSteps, moves, listener, 1);
        } else if (groups.calm + groups.fast == 0) {
            MoveKinematics(moves, 1);
        } else {
            for (int subStep = 0; subStep < subSteps; ++subStep) {
                StepGroups(GroupBit(Group::Calm) | GroupBit(Group::Fast), seconds / btScalar(subSteps), listener,
                           subStep + 1);
                MoveKinematics(moves, subSteps - subStep);
            }
        }
    }
    for (const Move& move : moves) {
        updateSingleAabb(move.body);
        move.body->setLinearVelocity({0, 0, 0});
        move.body->setAngularVelocity({0, 0, 0});
        move.body->forceActivationState(ISLAND_SLEEPING);
    }
    clearForces();
    releasePredictiveContacts();  // They point at bodies, which may be gone before the next step.
    static_cast<Dispatcher&>(*dispatcher).EndStep();
}

void Simulation::MoveKinematics(std::span<const Move> moves, int subStepsLeft) {
    const btScalar share = 1 / btScalar(subStepsLeft);
    for (const Move& move : moves) {
        const btTransform& from = move.body->getWorldTransform();
        move.body->setWorldTransform(btTransform(from.getRotation().slerp(move.goal.getRotation(), share).normalized(),
                                                 from.getOrigin().lerp(move.goal.getOrigin(), share)));
    }
}

template <class Filter>
void Simulation::Report(const ContactListener& listener, int subStep, Filter reports) {
    ForEachContact(reports, [&](const Fixture& a, const Fixture& b, const btManifoldPoint& point, const auto&) {
        if (point.getDistance() < kTouchDistance || point.getAppliedImpulse() > 0) listener(a, b, point, subStep);
    });
}

btScalar Simulation::Reach(const btRigidBody& body, btScalar seconds) {
    if (body.getCenterOfMassPosition().y() < Physics::kAbyssHeight) return 0;
    const btVector3 next = body.getLinearVelocity() + body.getTotalForce() * (body.getInvMass() * seconds);
    const btScalar fastest = btMax(btMax(body.getLinearVelocity().length2(), next.length2()), btScalar(0));
    return btSqrt(fastest) * seconds;
}

int Simulation::SubStepsFor(const btRigidBody& body, btScalar seconds) {
    const btScalar wanted = std::ceil(Reach(body, seconds) / kMaxTravel);
    return wanted < kMaxSubSteps ? btMax(int(wanted), 1) : kMaxSubSteps;
}

template <class Visitor>
void Simulation::ForEachWithinReach(const btRigidBody& body, btScalar seconds, Visitor visit) {
    struct Nearby final : btBroadphaseAabbCallback {
        explicit Nearby(Visitor& visit) : visit(visit) {}
        bool process(const btBroadphaseProxy* proxy) override {
            visit(*static_cast<btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
        Visitor& visit;
    } nearby(visit);
    const btVector3 distance = btVector3(1, 1, 1) * btMin(Reach(body, seconds), kMaxSpeed * seconds);
    const btBroadphaseProxy& proxy = *body.getBroadphaseHandle();
    broadphase->aabbTest(proxy.m_aabbMin - distance, proxy.m_aabbMax + distance, nearby);
}

int Simulation::PlanSubSteps(btScalar seconds) {
    const int count = m_nonStaticRigidBodies.size();
    _subSteps.resize(size_t(count));
    int most = 1;
    for (int i = 0; i < count; ++i) {
        _subSteps[size_t(i)] = SubStepsFor(*m_nonStaticRigidBodies[i], seconds);
        most = std::max(most, _subSteps[size_t(i)]);
    }
    if (most == 1) return _calmSubSteps;

    // A body that holds no joint and can reach nothing during the step has nothing to gain from finer steps: a piece
    // falling into the void must not slow down everything else.
    std::vector<char> jointed(size_t(m_collisionObjects.size()), 0);
    for (int c = 0; c < m_constraints.size(); ++c) {
        const btTypedConstraint* constraint = m_constraints[c];
        if (!constraint->isEnabled()) continue;
        for (const btRigidBody* body : {&constraint->getRigidBodyA(), &constraint->getRigidBodyB()}) {
            if (body->getWorldArrayIndex() >= 0) jointed[size_t(body->getWorldArrayIndex())] = 1;
        }
    }
    most = _calmSubSteps;
    for (int i = 0; i < count; ++i) {
        const btRigidBody& body = *m_nonStaticRigidBodies[i];
        int& subSteps = _subSteps[size_t(i)];
        if (subSteps > 1 && body.getBroadphaseHandle() && !jointed[size_t(body.getWorldArrayIndex())]) {
            bool alone = true;
            ForEachWithinReach(body, seconds, [&](const btCollisionObject& other) { alone &= &other == &body; });
            if (alone) subSteps = 1;
        }
        most = std::max(most, subSteps);
    }
    return most;
}

Simulation::GroupSizes Simulation::SortIntoGroups(btScalar seconds, std::span<const Move> moves) {
    // A group is whole islands: bodies that are jointed or close together. Anything that a fast body may reach
    // during the step joins its group, so that what it hits can give way. An island rests when nothing in it goes
    // farther in the whole step than others may in a sub-step, it holds no joint and no moving kinematic body can
    // reach it. Jointed bodies solved in one long sub-step tremble just enough never to fall asleep.
    const int count = m_nonStaticRigidBodies.size();
    std::vector<char> fastIslands, busyIslands;
    const auto islandOf = [&](const btCollisionObject& object) {
        const int tag = object.getIslandTag() >= 0 ? object.getIslandTag() : count + object.getWorldArrayIndex();
        if (size_t(tag) >= fastIslands.size()) {
            fastIslands.resize(size_t(tag) + 1);
            busyIslands.resize(size_t(tag) + 1);
        }
        return size_t(tag);
    };
    const auto isDynamic = [](const btCollisionObject& object) {
        return !object.isStaticOrKinematicObject() && btRigidBody::upcast(&object);
    };
    for (int i = 0; i < count; ++i) {
        const btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (isDynamic(body) && _subSteps[size_t(i)] > 1) busyIslands[islandOf(body)] = 1;
        if (_subSteps[size_t(i)] <= _calmSubSteps || !body.getBroadphaseHandle()) continue;
        if (isDynamic(body)) fastIslands[islandOf(body)] = 1;
        ForEachWithinReach(body, seconds, [&](const btCollisionObject& object) {
            if (isDynamic(object)) fastIslands[islandOf(object)] = 1;
        });
    }
    for (int c = 0; c < m_constraints.size(); ++c) {
        const btTypedConstraint& constraint = *m_constraints[c];
        if (!constraint.isEnabled()) continue;
        for (const btRigidBody* body : {&constraint.getRigidBodyA(), &constraint.getRigidBodyB()}) {
            if (isDynamic(*body) && body->getWorldArrayIndex() >= 0) busyIslands[islandOf(*body)] = 1;
        }
    }
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher->getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            if (!(manifold.getContactPoint(p).getDistance() < -kRestingDepth)) continue;
            for (const btCollisionObject* body : {manifold.getBody0(), manifold.getBody1()}) {
                if (isDynamic(*body)) busyIslands[islandOf(*body)] = 1;
            }
            break;
        }
    }
    for (const Move& move : moves) {
        if (!move.body->getBroadphaseHandle()) continue;
        ForEachWithinReach(*move.body, seconds, [&](const btCollisionObject& object) {
            if (isDynamic(object)) busyIslands[islandOf(object)] = 1;
        });
    }

    // Islands are found during sub-steps, so a body that has yet to take one stands alone: its joints speak for it.
    for (bool spread = true; spread;) {
        spread = false;
        for (int c = 0; c < m_constraints.size(); ++c) {
            const btTypedConstraint& constraint = *m_constraints[c];
            if (!constraint.isEnabled() || !isDynamic(constraint.getRigidBodyA()) ||
                !isDynamic(constraint.getRigidBodyB())) {
                continue;
            }
            const size_t a = islandOf(constraint.getRigidBodyA()), b = islandOf(constraint.getRigidBodyB());
            if ((busyIslands[a] | fastIslands[a] | busyIslands[b] | fastIslands[b]) &&
                !(busyIslands[a] & busyIslands[b])) {
                busyIslands[a] = busyIslands[b] = 1;
                spread = true;
            }
        }
    }

    _groups.assign(size_t(count), Group::Calm);
    GroupSizes sizes;
    for (int i = 0; i < count; ++i) {
        const btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (body.isStaticOrKinematicObject()) continue;
        const size_t island = islandOf(body);
        const Group group = fastIslands[island] ? Group::Fast : busyIslands[island] ? Group::Calm : Group::Resting;
        _groups[size_t(i)] = group;
        if (!body.isActive()) continue;
        ++(group == Group::Fast ? sizes.fast : group == Group::Calm ? sizes.calm : sizes.resting);
    }
    return sizes;
}

void Simulation::StepInGroups(btScalar seconds, int subSteps, std::span<const Move> moves,
                              const ContactListener& listener, int pass) {
    // The calm group takes the fewest sub-steps, the fast one as many as its fastest body needs, in rounds of one
    // calm sub-step followed by a share of the fast ones. Kinematic bodies move with the fast group.
    const int fastPerCalm = (subSteps + _calmSubSteps - 1) / _calmSubSteps;
    const int fastSubSteps = fastPerCalm * _calmSubSteps;
    int fastDone = 0;
    for (int calm = 0; calm < _calmSubSteps; ++calm) {
        StepGroups(GroupBit(Group::Calm), seconds / btScalar(_calmSubSteps), listener, pass++);
        for (int fast = 0; fast < fastPerCalm; ++fast, ++fastDone) {
            StepGroups(GroupBit(Group::Fast), seconds / btScalar(fastSubSteps), listener, pass++);
            MoveKinematics(moves, fastSubSteps - fastDone);
        }
    }
}

void Simulation::StepGroups(unsigned groups, btScalar seconds, const ContactListener& listener, int pass) {
    struct Parked {
        btRigidBody* body;
        int state;
        btScalar deactivationTime;
    };
    std::vector<Parked> parked;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (body.isStaticOrKinematicObject() || (groups & GroupBit(_groups[size_t(i)])) || !body.isActive()) continue;
        parked.push_back({&body, body.getActivationState(), body.getDeactivationTime()});
        body.forceActivationState(DISABLE_SIMULATION);
    }
    internalSingleStepSimulation(seconds);
    if (listener) {
        // Each contact is told of in the passes that solved it, and one that rests is told of with the calm group,
        // or with the resting one where there is nothing calm.
        const bool withCalm = groups & GroupBit(Group::Calm), withResting = groups & GroupBit(Group::Resting);
        Report(listener, pass, [withCalm, withResting](const btPersistentManifold& manifold) {
            const auto moved = [](const btCollisionObject* object) {
                return !object->isStaticOrKinematicObject() && object->isActive();
            };
            const auto parked = [](const btCollisionObject* object) {
                return object->getActivationState() == DISABLE_SIMULATION;
            };
            const bool still = !parked(manifold.getBody0()) && !parked(manifold.getBody1());
            if (withCalm) return still;
            return moved(manifold.getBody0()) || moved(manifold.getBody1()) || (withResting && still);
        });
    }
    for (const Parked& body : parked) {
        body.body->forceActivationState(body.state);
        body.body->setDeactivationTime(body.deactivationTime);
    }
}

void Simulation::predictUnconstraintMotion(btScalar seconds) {
    // As Bullet's, but for the bodies that this sub-step moves: a parked or sleeping body's predicted pose is not
    // looked at before a sub-step that moves it predicts it again.
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (body.isStaticOrKinematicObject() || !body.isActive()) continue;
        body.applyDamping(seconds);
        body.predictIntegratedTransform(seconds, body.getInterpolationWorldTransform());
    }
}

void Simulation::createPredictiveContacts(btScalar seconds) {
    // As Bullet's, which predicts where every body goes, only to find that most are not swept.
    releasePredictiveContacts();
    const bool sweeps = getDispatchInfo().m_useContinuous;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (sweeps && SweptContinuously(body)) {
            createPredictiveContactsInternal(&body, 1, seconds);
        } else {
            body->setHitFraction(1);
        }
    }
}

void Simulation::solveConstraints(btContactSolverInfo& info) {
    const btScalar gripLimit = kMaxGripAcceleration * info.m_timeStep;
    // Pairs where nothing is awake are not solved in this sub-step, and are set up again before they are.
    const auto solved = [](const btPersistentManifold& pair) {
        return pair.getBody0()->isActive() || pair.getBody1()->isActive();
    };
    ForEachContact(solved, [&](const Fixture& a, const Fixture& b, btManifoldPoint& point, const auto& pair) {
        const btScalar pressure =
            point.m_appliedImpulse * (InverseMass(pair.getBody0()) + InverseMass(pair.getBody1()));
        point.m_combinedFriction = btSqrt(a.friction * b.friction) * gripLimit / btMax(pressure, gripLimit);
        point.m_combinedRestitution = btMax(a.bounciness, b.bounciness);
    });
    SolveIslands(info);
    LimitSpeeds();
}

void Simulation::SolveIslands(btContactSolverInfo& info) {
    // As Bullet's world solves them, but for the batches, which are solved side by side.
    _batches.Begin({m_constraints.size() ? &m_constraints[0] : nullptr, size_t(m_constraints.size())});
    m_constraintSolver->prepareSolve(getNumCollisionObjects(), dispatcher->getNumManifolds());
    _islands.Find(*this, *m_islandManager, *dispatcher, _batches);
    _batches.Solve(*workers, _solvers, info, *dispatcher);
    m_constraintSolver->allSolved(info, m_debugDrawer);
}

void Simulation::LimitSpeeds() {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (body.isKinematicObject() || !body.isActive()) continue;
        body.setLinearVelocity(Limited(body.getLinearVelocity(), kMaxSpeed));
        body.setAngularVelocity(Limited(body.getAngularVelocity(), kMaxSpin));
    }
}

void Simulation::SetFixture(btCollisionObject& object, const Fixture& fixture) {
    object.setUserPointer(const_cast<Fixture*>(&fixture));
}

void Simulation::SetFixtures(btCollisionObject& object, std::span<const Fixture* const> children) {
    object.setUserPointer(const_cast<const Fixture**>(children.data()));
}

void Simulation::AddBody(btRigidBody& body) {
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void Simulation::AddStatic(btCollisionObject& object) {
    object.forceActivationState(ISLAND_SLEEPING);
    addCollisionObject(&object, btBroadphaseProxy::StaticFilter, ~btBroadphaseProxy::StaticFilter);
}

void Simulation::Reshape(btRigidBody& body, btCollisionShape& shape) {
    WakeNeighbours(body);
    getPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(), dispatcher.get());
    body.setCollisionShape(&shape);
}

void Simulation::WakeNeighbours(const btCollisionObject& object) {
    struct Waker final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
            return true;
        }
    } waker;
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    broadphase->aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

}  // namespace Varkel::Bullet
