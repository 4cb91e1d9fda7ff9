// One physics step with N figures running in circles: in the engine, and as the same bodies, joints, drives and
// solver settings with no scene around them. Both run the physics on one thread, so that the comparison is of what
// the engine adds around it; the game shares each pass out among threads, which the results do not depend on.

#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/bullet/convert.h"
#include "platform/physics3d/bullet/simulation.h"
#include "platform/physics3d/bullet/six_axis_constraint.h"
#include "platform/physics3d/configurable_joint.h"
#include "platform/physics3d/sphere_collider.h"
#include "support/figure.h"

namespace Varkel {
namespace {

using Bullet::ToBullet;

constexpr float kStep = 0.02f;
constexpr float kSpeed = 6;
constexpr int kStepsPerLap = 200;
constexpr float kTurnSpeed = 360 / (kStepsPerLap * kStep);

Vector3 StartOf(int figure) {
    return Vector3(figure % 10 - 5, 0, figure / 10 - 5) * 12.f;
}

Collider& AddFloor() {
    auto& floor = SceneObject::Create().AddComponent<BoxCollider>();
    floor.SetCenter({0, -1, 0});
    floor.SetSize({200, 2, 200});
    return floor;
}

/// Times a frame from its first physics-step hook to the last contact, leaving out what is done for drawing.
struct StepTimer : System {
    using Clock = std::chrono::steady_clock;

    void Run(Phase phase) override {
        if (phase == Phase::Interpolate) seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }

    struct Starter : Behaviour {
        void OnPhysicsStep() override { Engine::Get<StepTimer>().start = Clock::now(); }
    };

    Clock::time_point start;
    double seconds = 0;
};

/// Sets the figures running from their starts, lets them settle, and times a frame for each iteration of `state`.
/// The frame's timer starts at the first physics-step hook, so a `StepTimer::Starter` must be made before the figures.
void TimeRunningFigures(benchmark::State& state, Engine& engine, std::vector<Figure>& figures) {
    const StepTimer& timer = Engine::Get<StepTimer>();
    for (size_t i = 0; i < figures.size(); ++i) {
        figures[i].puppet.Teleport({StartOf(int(i))});
        figures[i].Run(kSpeed, kTurnSpeed);
    }
    for (int step = 0; step < 50; ++step) engine.RunFrame(kStep);

    for (auto _ : state) {
        engine.RunFrame(kStep);
        state.SetIterationTime(timer.seconds);
    }
}

void Ragdolls(benchmark::State& state) {
    Engine engine({.physicsThreads = 0});
    SceneObject::Create().AddComponent<StepTimer::Starter>();
    AddFloor();
    std::vector<Figure> figures(size_t(state.range(0)));
    TimeRunningFigures(state, engine, figures);
    state.counters["drift"] = figures.back().Drift();
}

/// `Ragdolls` among standing cacti whose spikes are triggers: ten figures, and N by N cacti of twelve spikes, three
/// units apart, at one end of their field, so that the trigger search has many watched colliders and few that meet.
void RagdollsAmongTriggers(benchmark::State& state) {
    Engine engine({});
    SceneObject::Create().AddComponent<StepTimer::Starter>();
    AddFloor();
    for (int x = 0; x < state.range(0); ++x) {
        for (int z = 0; z < state.range(0); ++z) {
            for (int spike = 0; spike < 12; ++spike) {
                auto& collider = SceneObject::Create().AddComponent<SphereCollider>();
                collider.GetTransform().SetPosition(Vector3(x * 3 - 60, 0.3f + spike * 0.15f, z * 3 - 60));
                collider.SetRadius(0.1f);
                collider.SetTrigger(true);
            }
        }
    }
    std::vector<Figure> figures(10);
    TimeRunningFigures(state, engine, figures);
}

/// The figures of `Ragdolls` as nothing but Bullet objects, chasing a recording of one lap of the animation.
class BareCrowd {
public:
    /// Leaves the engine as it found it, but for the frames that it ran to record the lap.
    BareCrowd(int count, Collider& floor) {
        _floorShape = floor.WorldShape();
        _floor.setCollisionShape(_floorShape.Geometry());
        _floor.setWorldTransform(ToBullet(_floorShape.pose));
        _floorFixture = floor.GetFixture();
        Bullet::Simulation::SetFixture(_floor, _floorFixture);
        _simulation.AddStatic(_floor);

        const Figure model;
        for (const Muscle& muscle : model.puppet.Muscles()) _fixtures.push_back(muscle.colliders[0]->GetFixture());
        for (int figure = 0; figure < count; ++figure) {
            for (const Muscle& muscle : model.puppet.Muscles()) AddLink(muscle, figure);
        }
        RecordLap(model);
        model.object.DestroyImmediate();
    }

    ~BareCrowd() {
        for (Link& link : _links) {
            if (link.joint) _simulation.removeConstraint(link.joint.get());
        }
        for (Link& link : _links) _simulation.removeRigidBody(link.body.get());
        _simulation.removeCollisionObject(&_floor);
    }

    void Step() {
        const auto& before = _lap[_step];
        _step = (_step + 1) % kStepsPerLap;
        for (Link& link : _links) {
            const Target &from = before[link.muscle], &to = _lap[_step][link.muscle];
            btRigidBody& body = *link.body;
            const btVector3 gap = from.center + link.start - body.getCenterOfMassPosition();
            const btVector3 velocity = (to.center - from.center) / kStep + gap * 14;
            body.applyCentralForce((velocity - body.getLinearVelocity()) * (35 * body.getMass()));
            body.activate();
            if (link.joint) link.joint->goal = to.inParent;
        }
        _simulation.Step(kStep, {});
    }

    float Drift() const {
        float drift = 0;
        for (const Link& link : _links) {
            const btVector3 target = _lap[_step][link.muscle].center + link.start;
            drift = std::max(drift, target.distance(link.body->getCenterOfMassPosition()));
        }
        return drift;
    }

private:
    struct Link {
        size_t muscle;
        btVector3 start;
        Shape shape;
        std::unique_ptr<btRigidBody> body;
        std::unique_ptr<Bullet::SixAxisConstraint> joint;
    };
    struct Target {
        btVector3 center;
        btQuaternion inParent;
    };

    void AddLink(const Muscle& muscle, int figure) {
        Link& link = _links.emplace_back(
            Link{size_t(muscle.Index()), ToBullet(StartOf(figure)), muscle.colliders[0]->WorldShape()});
        const float mass = muscle.body->Mass();
        btVector3 inertia;
        link.shape.Geometry()->calculateLocalInertia(mass, inertia);
        inertia.setMax(btVector3(1, 1, 1) * (0.2f * mass));
        link.body = std::make_unique<btRigidBody>(mass, nullptr, link.shape.Geometry());
        Bullet::Simulation::SetMass(*link.body, mass, inertia);
        link.body->setCenterOfMassTransform(ToBullet(Pose{StartOf(figure)} * link.shape.pose));
        Bullet::Simulation::SetFixture(*link.body, _fixtures[link.muscle]);
        _simulation.AddBody(*link.body);
        if (muscle.ParentIndex() < 0) return;

        btRigidBody& parent = *_links[_links.size() - 1 - size_t(muscle.Index() - muscle.ParentIndex())].body;
        const btVector3 pivot = ToBullet(muscle.body->Position()) + link.start;
        link.joint = std::make_unique<Bullet::SixAxisConstraint>(parent, *link.body);
        link.joint->baseFrame.setOrigin(pivot - parent.getCenterOfMassPosition());
        link.joint->bodyFrame.setOrigin(pivot - link.body->getCenterOfMassPosition());
        for (int i = 0; i < 3; ++i) {
            link.joint->linear[i] = {0, 0};
            link.joint->angular[i] = {muscle.joint->MinAngles()[i] * kDeg2Rad, muscle.joint->MaxAngles()[i] * kDeg2Rad};
        }
        link.joint->stiffness = 400 * mass;
        link.joint->damping = 27 * mass;
        _simulation.addConstraint(link.joint.get(), true);
    }

    void RecordLap(const Figure& model) {
        model.Run(kSpeed, kTurnSpeed);
        Engine::Current().RunFrame(kStep);
        const std::vector<Muscle>& muscles = model.puppet.Muscles();
        for (auto& targets : _lap) {
            Engine::Current().RunFrame(kStep);
            for (const Muscle& muscle : muscles) {
                const Quaternion parent = muscles[size_t(std::max(muscle.ParentIndex(), 0))].AnimatedRotation();
                targets.push_back(
                    {ToBullet(muscle.animatedCenterOfMass), ToBullet(Inverse(parent) * muscle.AnimatedRotation())});
            }
        }
    }

    Bullet::Simulation _simulation{0};
    Shape _floorShape;
    Bullet::Fixture _floorFixture;
    btCollisionObject _floor;
    /// By muscle, like the shapes: copies of the model's.
    std::vector<Bullet::Fixture> _fixtures;
    std::vector<Link> _links;
    std::array<std::vector<Target>, kStepsPerLap> _lap;
    size_t _step = 0;
};

void BareRagdolls(benchmark::State& state) {
    Engine engine({.physicsThreads = 0});  // Only to read the figure from its template.
    BareCrowd crowd(int(state.range(0)), AddFloor());
    for (int step = 0; step < 50; ++step) crowd.Step();
    for (auto _ : state) crowd.Step();
    state.counters["drift"] = crowd.Drift();
}

/// `Ragdolls` and `BareRagdolls` in turns of a few steps each, so that whatever else the machine does weighs on both
/// alike. The time is the engine's for one step; `ratio` is the engine's time over the bare one's.
void RagdollsVsBare(benchmark::State& state) {
    constexpr int kStepsInTurn = 10;
    using Clock = std::chrono::steady_clock;

    Engine engine({.physicsThreads = 0});
    const StepTimer& timer = Engine::Get<StepTimer>();
    SceneObject::Create().AddComponent<StepTimer::Starter>();
    BareCrowd crowd(int(state.range(0)), AddFloor());
    std::vector<Figure> figures(size_t(state.range(0)));
    for (size_t i = 0; i < figures.size(); ++i) {
        figures[i].puppet.Teleport({StartOf(int(i))});
        figures[i].Run(kSpeed, kTurnSpeed);
    }
    for (int step = 0; step < 50; ++step) {
        engine.RunFrame(kStep);
        crowd.Step();
    }

    double engineSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        double turn = 0;
        for (int step = 0; step < kStepsInTurn; ++step) {
            engine.RunFrame(kStep);
            turn += timer.seconds;
        }
        const auto start = Clock::now();
        for (int step = 0; step < kStepsInTurn; ++step) crowd.Step();
        bareSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        engineSeconds += turn;
        state.SetIterationTime(turn / kStepsInTurn);
    }
    state.counters["ratio"] = bareSeconds > 0 ? engineSeconds / bareSeconds : 0;
    state.counters["drift"] = figures.back().Drift();
    state.counters["bare_drift"] = crowd.Drift();
}

BENCHMARK(Ragdolls)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(RagdollsAmongTriggers)->Arg(10)->Arg(40)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BareRagdolls)->Arg(10)->Arg(100)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(RagdollsVsBare)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Varkel
