/*
 * Runs a particle liquid in a compute program and shows the texture it draws on a quad.
 * `Data::Start` sets up the program, its buffers and the quad, then registers `Data::Update` with
 * the player's action manager. Each update passes on the time step, hands over any change in the
 * object's motion, and dispatches the kernels in a fixed order over a particle count padded to a
 * power of two. Particles are filled in on the CPU and uploaded, after which the program works on
 * the GPU copy. The test aids at the end check the sorting and the motion matrix.
 */
#include "visuals/liquid/liquid_simulation_component.h"

#include <algorithm>
#include <bit>
#include <map>

#include "core/scheduling/action_manager.h"
#include "level/runtime/level_player.h"
#include "platform/base/log.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/reflect/describe.h"
#include "platform/render/compute_shader.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/time.h"

namespace Varkel {
namespace {

// The buffers take their stride from `sizeof`, and the program reads the same bytes. A new field
// or padding would shift the entries after it, so a layout has to change on both sides together.
static_assert(sizeof(LiquidSimulationComponent::KeyValuePair) == 8);
static_assert(sizeof(LiquidSimulationComponent::Line) == 24);
static_assert(sizeof(LiquidSimulationComponent::Particle) == 56);

/// When the screen gives no rate.
constexpr float kFallbackRefreshRate = 60;
// For particles that start left of the middle. An even mix with the colour below is (0, 0.6, 0.5),
// with no red left.
constexpr Color kLeftColor{0.9f, 0.9f, 0.0f};
/// The negative red makes the two colours mix to green, as paint does.
constexpr Color kRightColor{-0.9f, 0.3f, 1.0f};

/// One text for every liquid, so that logging the errors allocates nothing once it has grown.
std::string& SharedText() {
    static std::string text;
    return text;
}

// The simulation runs in the frame of the turned object, so world gravity is turned back by its
// rotation. For an object turned 90 degrees counter-clockwise, a gravity of (0, -9.8) becomes
// (-9.8, 0).
Vector3 FrameGravity(Quaternion rotation, float scale) {
    const Vector2 g = Physics2D::Gravity();
    return Inverse(rotation) * Vector3(g.x, g.y, 0) * scale;
}

}  // namespace

VARKEL_FIELDS(LiquidSimulationComponent::Int2, x, y);
VARKEL_FIELDS(LiquidSimulationComponent::Polygon, points);
VARKEL_FIELDS(LiquidSimulationComponent::RendererModule, material);
VARKEL_FIELDS(LiquidSimulationComponent::ShaderControl, shader, basicMode);
VARKEL_FIELDS(LiquidSimulationComponent::DebugObject, resObject, velocity);
VARKEL_COMPONENT(LiquidSimulationComponent, gpuMode, textureScale, simulationResolution, particleRadius,
                 wallCollisionEnergyLoss, viscosityConstant, pressureConstant, fluidReferenceDensity, safeWallRadius,
                 colorExchangeConstant, metaballAlphaCutoff, gravityScale, drag, timeScale, maxParticleCount,
                 initialParticleCount, walls, _rendererModule, shaderControl, _parent);

// A power of two, which the bitonic sort needs, and at least one full thread group, so that a
// dispatch has work. 1000 particles give 1024 if a group is no larger than that. The count must
// not exceed 2^30, or the result does not fit an int.
int LiquidSimulationComponent::GetMinCapacityForCount(int count) {
    return static_cast<int>(
        std::bit_ceil(static_cast<unsigned>(std::max(count, ShaderControl::c_particleThreadCount))));
}

LiquidSimulationComponent::Particle::Particle(Vector2 at, Vector2 speed, Color tint)
    : position{at.x, at.y},
      color{tint.r, tint.g, tint.b},
      velocity{speed.x, speed.y},
      nextColor{tint.r, tint.g, tint.b} {}

// Buffers ---------------------------------------------------------------------------------------------------------

template <class T>
void LiquidSimulationComponent::BufferWrapper<T>::Initialize(int count) {
    // Gives the list its full length at once, so that a read back has room for the whole buffer.
    // Nothing is uploaded.
    buffer.emplace(count, static_cast<int>(sizeof(T)));
    list = ExposedList<T>(count);
    list.SetCount(count);
}

template <class T>
void LiquidSimulationComponent::BufferWrapper<T>::InitializeGarbage(int count) {
    // Makes the GPU side only: the list stays as it was and the buffer's contents are undefined
    // until something writes them.
    buffer.emplace(count, static_cast<int>(sizeof(T)));
}

template <class T>
void LiquidSimulationComponent::BufferWrapper<T>::Initialize(ExposedList<T> source) {
    // The buffer is sized from the list, so the list must not be empty.
    list = std::move(source);
    buffer.emplace(list.Count(), static_cast<int>(sizeof(T)));
    ListToBuffer();
}

template <class T>
void LiquidSimulationComponent::BufferWrapper<T>::ListToBuffer(int start, int count) {
    // `start` and `count` are in elements and apply to the list and the buffer alike; the range
    // must lie within the list's count.
    buffer->SetData(list.Span().subspan(start, count), start);
}

template <class T>
void LiquidSimulationComponent::BufferWrapper<T>::BufferToList(int start, int count) {
    buffer->GetData(list.Span().subspan(start, count), start);
}

// The quad --------------------------------------------------------------------------------------------------------

void LiquidSimulationComponent::RendererModule::Initialize(Vector2 size, Vector3 position, Transform* parent,
                                                           RenderTexture& texture) {
    SceneObject& object = SceneObject::Create("liquid renderer");
    _tr = object.GetTransform();
    _renderer = object.AddComponent<MeshRenderer>();
    _renderer->SetSharedMaterial(material);
    _renderer->GetMaterial().texture = texture;
    _renderer->mesh = GenerateQuad();
    _renderer->castShadows = false;
    _tr->SetParent(parent, Keep::Local);
    // The mesh is a unit quad, so the scale is the liquid's size itself. The scale and position
    // are local, which makes the quad move and turn with its parent.
    _tr->SetLocalScale({size.x, size.y, 1});
    _tr->SetLocalPosition(position);
}

Mesh& LiquidSimulationComponent::RendererModule::GenerateQuad() const {
    Mesh& mesh = NewOwned<Mesh>(*_renderer);
    // Centred on the origin, with the texture's (0, 0) at the lower left corner. The corners run
    // clockwise as seen from negative z.
    mesh.vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    mesh.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh.subMeshes = {{0, 1, 2, 0, 2, 3}};
    mesh.MarkChanged();
    return mesh;
}

// The program's driver --------------------------------------------------------------------------------------------

void LiquidSimulationComponent::ShaderControl::Initialize(const Data& data, Quaternion parentRotation) {
    if (!shader) throw ArgumentError("The liquid has no compute program.");
    // Each liquid works on its own clone, since the constants, textures and buffers are set on the
    // program object and would otherwise be shared between liquids. The player owns the clone.
    _shader = Clone(*shader);
    data.Player().Own(*_shader);
    // `SetTexture` and `SetBuffer` bind to the kernels in this list. It must be complete before
    // the first of them is called below, and free of entries from an earlier start.
    _kernels.clear();

    k_clearMaps = InitializeKernel("ClearMaps");
    k_clearBuffers = InitializeKernel("ClearBuffers");
    k_moveParticles = InitializeKernel("MoveParticles");
    k_bitonicSortMerge = InitializeKernel("BitonicSortMerge");
    k_hashKeys = InitializeKernel("HashKeys");
    k_calculateForces = InitializeKernel("CalculateForces");
    k_calculateForcesBasic = InitializeKernel("CalculateForcesBasic");
    k_calculateDensities = InitializeKernel("CalculateDensities");
    // The string is the lookup key and has to match the kernel's name in the program letter for
    // letter.
    k_applyTransformationVelocity = InitializeKernel("ApplyTransformatoinVelocity");
    k_drawParticles = InitializeKernel("DrawParticles");

    _colorMap = NewTexture(data.simulationResolution, data.Player());
    SetTexture("ColorMap", *_colorMap);
    InitErrors();
    InitWalls(data);
    particleManager.Initialize(data, *this);
    _shader->SetFloat("textureScale", data.textureScale);
    SetGravity(data, parentRotation);
    UpdateDeltaTime(data.DeltaTime());
    // The values are copied as they are now; a setting changed later reaches the program only
    // through another `SetConstants`.
    data.SetConstants(*_shader);
}

int LiquidSimulationComponent::ShaderControl::InitializeKernel(const std::string& name) {
    const int kernel = _shader->FindKernel(name);
    _kernels.push_back(kernel);
    return kernel;
}

void LiquidSimulationComponent::ShaderControl::SetTexture(const std::string& name, RenderTexture& texture) {
    for (const int kernel : _kernels) _shader->SetTexture(kernel, name, texture);
}

void LiquidSimulationComponent::ShaderControl::SetBuffer(const std::string& name, const ComputeBuffer& buffer) {
    for (const int kernel : _kernels) _shader->SetBuffer(kernel, name, buffer);
}

template <class T>
void LiquidSimulationComponent::ShaderControl::InitializeEmptyBuffer(BufferWrapper<T>& buffer, const std::string& name,
                                                                     int count) {
    buffer.InitializeGarbage(count);
    SetBuffer(name, *buffer.buffer);
}

RenderTexture& LiquidSimulationComponent::ShaderControl::NewTexture(Int2 size, Object& owner) const {
    // Every render texture comes with the 24-bit depth buffer that a camera would want.
    return NewOwned<RenderTexture>(owner, size.x, size.y);
}

void LiquidSimulationComponent::ShaderControl::InitErrors() {
    // Uploaded as zeros, because `LogErrors` prints whatever is not 0 and a new buffer has no
    // defined contents.
    ExposedList<int32_t> zeros(c_errorCount);
    zeros.SetCount(c_errorCount);
    _errors.Initialize(std::move(zeros));
    SetBuffer("Errors", *_errors.buffer);
}

void LiquidSimulationComponent::ShaderControl::InitWalls(const Data& data) {
    ExposedList<Line> lines;
    for (const Polygon& polygon : data.walls) {
        const std::vector<Vector2>& p = polygon.points;
        for (size_t j = 0; j < p.size(); ++j) {
            // The first point joins the last, which closes the outline: points A, B, C give the
            // segments CA, AB and BC.
            const Vector2 from = p[j == 0 ? p.size() - 1 : j - 1];
            lines.Add({{from.x, from.y, 0}, {p[j].x, p[j].y, 0}});
        }
    }
    // A program cannot take an empty buffer: without walls it gets one segment of no length, which nothing hits.
    if (lines.Count() == 0) {
        Log::Warning("A liquid without walls keeps no particle in.");
        lines.Add({});
    }
    _walls.Initialize(std::move(lines));
    _shader->SetInt("c_wallCount", data.walls.empty() ? 0 : _walls.Count());
    // Each call makes a new buffer, so it has to be bound again; `UpdateWalls` relies on this.
    SetBuffer("Walls", *_walls.buffer);
}

void LiquidSimulationComponent::ShaderControl::UpdateDeltaTime(float dt) {
    _shader->SetFloat("deltaTime", dt);
    // Derived from the frame count, not summed up: at frame 600 with a step of 1/60 it is 10.
    _shader->SetFloat("time", static_cast<float>(Time::FrameCount()) * dt);
}

void LiquidSimulationComponent::ShaderControl::SetGravity(const Data& data, Quaternion rotation) {
    _shader->SetVector("gravity", Vector4(FrameGravity(rotation, data.gravityScale), 0));
}

void LiquidSimulationComponent::ShaderControl::HandleMovement(const Data& data, const Matrix4& transformation,
                                                              Quaternion rotation, Vector3 debugTranslate) {
    _shader->SetMatrix("transformation", transformation);
    _shader->SetVector("debugTranslate", Vector4(debugTranslate, 0));
    SetGravity(data, rotation);
    // The matrix and the translation have to be set before this dispatch, which reads the
    // program's state as it stands. It covers the padded count, as the steps of `Update` do.
    DispatchParticles(k_applyTransformationVelocity, GetMinCapacityForCount(data.ParticleCount()));
}

void LiquidSimulationComponent::ShaderControl::DispatchParticles(int kernel, int count) {
    // Counts thread groups. The division drops a remainder, so `count` should come from
    // `GetMinCapacityForCount`, or the last particles are left out.
    _shader->Dispatch(kernel, count / c_particleThreadCount);
}

void LiquidSimulationComponent::ShaderControl::DispatchTexels(int kernel) {
    // The resolution has to be a multiple of the group size in both directions for the groups to
    // cover the whole map.
    _shader->Dispatch(kernel, _colorMap->Width() / c_texelGroupSize, _colorMap->Height() / c_texelGroupSize);
}

void LiquidSimulationComponent::ShaderControl::Update(const Data& data, int updateCount) {
    // `particleCount` is the number of particles in use and `calculateCount` the padded number
    // that the passes run over, such as 1000 and 1024.
    _shader->SetInt("particleCount", data.ParticleCount());
    _shader->SetInt("calculateCount", updateCount);
    // The order of the dispatches matters, as each works on what the earlier ones left in the
    // buffers: the maps and buffers are cleared before they are filled, the sort comes after the
    // move and before the hash keys, and the densities come before the forces, whose pressure
    // depends on them. Drawing comes last, to show the finished step.
    DispatchTexels(k_clearMaps);
    DispatchParticles(k_clearBuffers, updateCount);
    DispatchParticles(k_moveParticles, updateCount);
    BitonicSortGpu(updateCount);
    DispatchParticles(k_hashKeys, updateCount);
    DispatchParticles(k_calculateDensities, updateCount);
    DispatchParticles(basicMode ? k_calculateForcesBasic : k_calculateForces, updateCount);
    DispatchTexels(k_drawParticles);
    // Read after the last dispatch, so that it holds what this step reported.
    _errors.BufferToList();
    LogErrors();
}

void LiquidSimulationComponent::ShaderControl::LogErrors() {
    std::string& text = SharedText();
    // Clearing keeps the string's capacity. The text lists the values that are not 0, without
    // their places, and nothing is logged when there are none.
    text.clear();
    for (const int32_t error : _errors.list.Span()) {
        if (error != 0) fmt::format_to(std::back_inserter(text), "{} ", error);
    }
    if (!text.empty()) Log::Info("{}", text);
}

void LiquidSimulationComponent::ShaderControl::BitonicSortGpu(int count) {
    RunSortPasses(*_shader, k_bitonicSortMerge, count);
}

void LiquidSimulationComponent::ShaderControl::RunSortPasses(ComputeShader& shader, int kernel, int count) {
    // `block` doubles from round to round, and within a round `step` halves from `block` down to
    // 1. A count of 8 gives the pairs (1,1), (2,2), (2,1), (4,4), (4,2), (4,1): six dispatches.
    // The count has to be a power of two.
    for (unsigned block = 1; block < static_cast<unsigned>(count); block *= 2) {
        // Halving a step of 1 gives 0, which ends the loop.
        for (unsigned step = block; step >= 1; step /= 2) {
            shader.SetInt("sortPass1", static_cast<int>(block));
            shader.SetInt("sortPass2", static_cast<int>(step));
            shader.Dispatch(kernel, static_cast<int>(static_cast<unsigned>(count) / c_particleThreadCount));
        }
    }
}

float LiquidSimulationComponent::ShaderControl::R(float min, float max) {
    return Random().Range(min, max);
}

// Particles -------------------------------------------------------------------------------------------------------

void LiquidSimulationComponent::ShaderControl::ParticleManager::Initialize(const Data& data, ShaderControl& control) {
    // Rounded up, so a maximum of 1000 can leave room for 1024. The buffers below are sized by
    // this, not by the setting.
    _particleCapacity = GetMinCapacityForCount(data.maxParticleCount);
    // A start beyond the capacity keeps what fits.
    _particleCount = std::clamp(data.initialParticleCount, 0, _particleCapacity);
    control.InitializeEmptyBuffer(_hashMap, "HashMap", 2 * _particleCapacity);
    control.InitializeEmptyBuffer(_sorted, "Sorted", _particleCapacity);
    InitializeRandomParticles(data, control);
}

void LiquidSimulationComponent::ShaderControl::ParticleManager::InitializeRandomParticles(const Data& data,
                                                                                          ShaderControl& control) {
    const Vector2 size = data.PhysicalSize();
    ExposedList<Particle> particles(_particleCapacity);
    // Fills the whole capacity, not just the particles in use. The list then has its full length,
    // and `SpawnParticles` can write into the part beyond the count.
    for (int i = 0; i < _particleCapacity; ++i) {
        // The middle 60% of the area, with the origin at its centre: a width of 10 gives x from -3
        // to 3.
        const float x = R(-0.3f * size.x, 0.3f * size.x);
        const float y = R(-0.3f * size.y, 0.3f * size.y);
        particles.Add(Particle({x, y}, {0, 0}, x < 0 ? kLeftColor : kRightColor));
    }
    _particles.Initialize(std::move(particles));
    control.SetBuffer("Particles", *_particles.buffer);
}

void LiquidSimulationComponent::ShaderControl::ParticleManager::SpawnParticles(std::span<const Particle> particles,
                                                                               int start, int count) {
    // What does not fit is dropped: with a capacity of 1024 and 1000 in use, a call for 50 adds
    // 24. The caller must supply at least `start` + n particles.
    const int n = std::min(_particleCapacity - _particleCount, count);
    if (n <= 0) return;
    std::copy_n(particles.begin() + start, n, _particles.list.Span().begin() + _particleCount);
    // Uploads the new range only. The program moves the other particles in the buffer, and sending
    // the whole list would put them back to the values held here.
    _particles.ListToBuffer(_particleCount, n);
    _particleCount += n;
}

// The record ------------------------------------------------------------------------------------------------------

void LiquidSimulationComponent::Data::Start(const InitArgs& args) {
    Transform* parent = args.parentTr.Get();
    // Comes before the quad, which shows the colour map made here.
    shaderControl.Initialize(*this, parent ? parent->Rotation() : kIdentity);
    _rendererModule.Initialize(PhysicalSize(), position, parent, shaderControl.ColorMap());
    // The routine holds `this`, so the record must stay alive and in place for as long as the
    // manager runs it.
    Player().GetActionManager().DoRoutine([this](float elapsed) { Update(elapsed); });
    // The updates measure movement from this pose; a default one would count the object's
    // placement as a jump.
    _previousPose = CurrentPose();
}

Pose LiquidSimulationComponent::Data::CurrentPose() const {
    const Transform& transform = GetTransform();
    return {transform.Position(), transform.Rotation()};
}

float LiquidSimulationComponent::Data::DeltaTime() const {
    const int rate = Engine::Current().targetFrameRate;
    // A fixed step taken from the target rate, not from the measured time: a rate of 30 at a time
    // scale of 1 gives 1/30. When frames take longer, the liquid slows down instead of taking
    // larger steps.
    return timeScale / (rate > 0 ? static_cast<float>(rate) : kFallbackRefreshRate);
}

void LiquidSimulationComponent::Data::UpdateWalls(std::vector<Polygon> newWalls) {
    walls = std::move(newWalls);
    // Needs the cloned program, so it may be called only after `Start`.
    shaderControl.InitWalls(*this);
}

void LiquidSimulationComponent::Data::SetConstants(ComputeShader& shader) const {
    shader.SetFloat("particleRadius", particleRadius);
    shader.SetFloat("c_pressureConstant", pressureConstant);
    shader.SetFloat("c_fluidReferenceDensity", fluidReferenceDensity);
    shader.SetFloat("c_viscosityConstant", viscosityConstant);
    shader.SetFloat("c_wallCollisionEnergyLoss", wallCollisionEnergyLoss);
    shader.SetFloat("c_safeWallRadius", safeWallRadius);
    shader.SetFloat("c_colorExchangeConstant", colorExchangeConstant);
    shader.SetFloat("c_drag", drag);
    shader.SetFloat("c_metaballAlphaCutoff", metaballAlphaCutoff);
}

Vector2 LiquidSimulationComponent::Data::ToSimulationSpace(Vector3 world) const {
    const Transform& transform = GetTransform();
    // Undoes position and rotation but not scale. For an object at (5, 0) turned 90 degrees
    // counter-clockwise, the world point (5, 2) becomes (2, 0).
    return Vector2(Inverse(transform.Rotation()) * (world - transform.Position()));
}

Vector2 LiquidSimulationComponent::Data::ToSimulationSpaceVector(Vector2 vector) const {
    // A direction or speed has no place, so only the rotation is undone.
    return Vector2(Inverse(GetTransform().Rotation()) * Vector3(vector, 0));
}

void LiquidSimulationComponent::Data::Update(float) {
    const float dt = DeltaTime();
    shaderControl.UpdateDeltaTime(dt);
    const int n = GetMinCapacityForCount(ParticleCount());

    const Pose current = CurrentPose();
    // Movement per update, not per second: the difference in position and the turn that leads from
    // the last rotation to this one.
    const Pose velocity{current.position - _previousPose.position, current.rotation * Inverse(_previousPose.rotation)};
    // Compares this movement with the one last handed over. Steady motion does not disturb the
    // liquid; speeding up, slowing down or a change of turn does.
    const bool changed = !Approximately(velocity.position, _previousVelocity.position) ||
                         !Approximately(velocity.rotation, _previousVelocity.rotation);
    if (changed) {
        // The old movement after the inverse of the new one, so the particles lag behind the
        // object. From rest to 0.1 along x per update, this shifts by -0.1, while the translation
        // passed beside it is +0.1.
        const Matrix4 transformation = Trs(_previousVelocity.position, _previousVelocity.rotation, kOne) *
                                       Inverse(Trs(velocity.position, velocity.rotation, kOne));
        shaderControl.HandleMovement(*this, transformation, current.rotation,
                                     velocity.position - _previousVelocity.position);
        // Set only when a change was handed over. Changes too small to count therefore add up
        // until they do.
        _previousVelocity = velocity;
    }
    _previousPose = current;
    shaderControl.Update(*this, n);
}

// Test aids -------------------------------------------------------------------------------------------------------

LiquidSimulationComponent::BitonicSortTester::BitonicSortTester(ComputeShader& shader, ActionManager& actions,
                                                                bool gpuMode)
    : bitonicSortMerge(shader.FindKernel("BitonicSortMerge")) {
    _entries.resize(kCount);
    for (int i = 0; i < kCount; ++i) {
        // The last entry is the largest 32-bit value. A comparison of signed numbers would take it
        // for -1 and sort it to the front.
        const uint32_t value = i == kCount - 1 ? 4294967295u : static_cast<uint32_t>(Random().Range(0, 10000));
        _entries[i] = {value, value};
        backup.push_back(value);
    }
    _sorted.emplace(kCount, static_cast<int>(sizeof(KeyValuePair)));
    _sorted->SetData(_entries);
    _sorted2.emplace(kCount, static_cast<int>(sizeof(KeyValuePair)));
    _sorted2->SetData(_entries);
    shader.SetBuffer(bitonicSortMerge, "Sorted", *_sorted);
    shader.SetBuffer(bitonicSortMerge, "Sorted2", *_sorted2);

    std::string text = "before sort: ";
    for (const KeyValuePair& entry : _entries) fmt::format_to(std::back_inserter(text), "{}  ", entry.value);
    Log::Info("{}", text);

    if (gpuMode) {
        // `ShaderControl::Update` sets this for a liquid; the tester runs the sort alone and has
        // to set it itself.
        shader.SetInt("calculateCount", kCount);
        ShaderControl::RunSortPasses(shader, bitonicSortMerge, kCount);
    } else {
        BitonicSort(_entries);
    }
    // The check waits 0.3 seconds before it reads the result. The callback holds `this`, so the
    // tester must stay alive and in place until then.
    actions.DoTimedAction(0.3f, {}, [this, gpuMode] { Finish(gpuMode); });
}

void LiquidSimulationComponent::BitonicSortTester::Finish(bool gpuMode) {
    if (gpuMode) _sorted->GetData(_entries);
    std::string text = "after sort: ";
    for (const KeyValuePair& entry : _entries) fmt::format_to(std::back_inserter(text), "{}  ", entry.value);
    Log::Info("{}", text);
    Log::Info("backup count: {}", backup.size());

    // Compares the two lists as multisets, since values may repeat: each sorted entry uses up one
    // equal value of the backup. An entry with none left was not in the input.
    std::map<uint32_t, int> left;
    for (const uint32_t value : backup) ++left[value];
    int firstUnsorted = -1;
    for (size_t i = 0; i < _entries.size(); ++i) {
        const uint32_t value = _entries[i].value;
        if (firstUnsorted < 0 && i > 0 && value < _entries[i - 1].value) firstUnsorted = static_cast<int>(i);
        if (int& count = left[value]; count > 0) {
            --count;
        } else {
            Log::Info("fail to remove: {}", value);
        }
    }
    // Keeps as many copies of a value as were not matched. For a backup of 5, 5, 7 and a result of
    // 5, 7, 9, one 5 stays, and the 9 was logged above.
    std::erase_if(backup, [&](uint32_t value) { return left[value]-- <= 0; });
    // Logs -1 for a sorted list, otherwise the index of the first entry smaller than the one
    // before it.
    Log::Info("is data sorted properly: {}", firstUnsorted);
    Log::Info("backup count after remove sorted data: {}", backup.size());
    for (const uint32_t value : backup) Log::Info("{}", value);
}

void LiquidSimulationComponent::BitonicSortTester::BitonicSort(std::span<KeyValuePair> entries) {
    const auto count = static_cast<int>(entries.size());
    // The list is in order once `block` has reached half of a power-of-two count. The rounds after
    // that treat it as one ascending run and change nothing.
    for (int block = 1; block < 4 * count; block *= 2) {
        for (int step = block; step >= 1; step /= 2) {
            for (int i = 0; i < count; ++i) BitonicSwapCase(entries, i, block, step);
        }
    }
}

void LiquidSimulationComponent::BitonicSortTester::BitonicSwapCase(std::span<KeyValuePair> entries, int i, int block,
                                                                   int step) {
    const int partner = i + step;
    // Only the lower entry of a pair acts, so each pair is compared once: with a step of 2,
    // entries 0 and 1 meet 2 and 3, and 2 and 3 return here.
    if (partner >= std::ssize(entries) || i % (2 * step) >= step) return;
    // Neighbouring runs of 2 * `block` entries sort in opposite directions, which gives the next
    // round the rising and falling halves it merges. With a block of 1, entries 0 and 1 ascend
    // while 2 and 3 descend.
    const bool ascending = (i / (2 * block)) % 2 == 0;
    const uint32_t a = entries[i].value, b = entries[partner].value;
    if (ascending ? a > b : a <= b) std::swap(entries[i], entries[partner]);
}

void LiquidSimulationComponent::DebugObject::Initialize(const Data& data, Transform& parent) {
    // Without an object to show, `_instance` stays null and both updates below do nothing.
    if (!resObject) return;
    SceneObject& middle = SceneObject::Create("mid");
    middle.GetTransform().SetParent(&parent, Keep::World);
    middle.GetTransform().SetLocalPosition(data.position);
    _instance = Instantiate(*resObject, data.position, kIdentity, &middle.GetTransform());
}

void LiquidSimulationComponent::DebugObject::UpdateStatic(const Matrix4& m, float) {
    if (!_instance) return;
    Transform& transform = _instance->GetTransform();
    // Applies the matrix straight to the place, measured from `mid`; `velocity` plays no part.
    transform.SetLocalPosition(MultiplyPoint(m, transform.LocalPosition()));
}

void LiquidSimulationComponent::DebugObject::Update(const Matrix4& m, float dt) {
    if (!_instance) return;
    Transform& transform = _instance->GetTransform();
    const Vector3 p = transform.LocalPosition();
    // Turns the matrix's shift into speed, so the object keeps drifting afterwards: a shift of 0.1
    // with a step of 0.02 adds 5. `dt` must not be 0.
    velocity += Vector2(MultiplyPoint(m, p) - p) / dt;
    transform.SetPosition(transform.Position() + Vector3(velocity * dt, 0));
}

}  // namespace Varkel
