#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/containers/exposed_list.h"
#include "level/runtime/component_definition.h"
#include "platform/math/geometry.h"
#include "platform/render/compute_buffer.h"
#include "platform/render/compute_shader.h"
#include "platform/render/texture.h"
#include "platform/scene/transform.h"

namespace Varkel {

class ActionManager;
class Material;
class Mesh;
class MeshRenderer;
class SceneObject;

/// A 2D liquid that lives and is drawn on the graphics processor, inside a frame of walls. The kernels of its compute
/// program (assets/shaders/liquid.compute) read the buffers below by name and layout, so those layouts are a format.
class LiquidSimulationComponent : public ComponentKind<LiquidSimulationComponent> {
    VARKEL_TYPE(LiquidSimulationComponent, ComponentDefinition);

public:
    struct Int2 {
        VARKEL_RECORD(Int2);

        int32_t x = 0;
        int32_t y = 0;

        explicit operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    };

    /// One closed outline in simulation space.
    struct Polygon {
        VARKEL_RECORD(Polygon);

        std::vector<Vector2> points;
    };

    struct KeyValuePair {
        uint32_t key = 0;
        uint32_t value = 0;
    };

    /// One wall segment; z is unused.
    struct Line {
        float p1[3] = {};
        float p2[3] = {};
    };

    /// Fourteen packed floats: the kernels index them one by one.
    struct Particle {
        Particle() = default;
        Particle(Vector2 position, Vector2 velocity, Color color);

        float position[2] = {};
        float color[3] = {};
        float velocity[2] = {};
        float force[2] = {};
        float nextColor[3] = {};
        float pressure = 0;
        float density = 0;
    };

    /// A structured buffer and the list that mirrors it on this side.
    template <class T>
    struct BufferWrapper {
        std::optional<ComputeBuffer> buffer;
        ExposedList<T> list;

        /// `count` zeros in the list; nothing is sent.
        void Initialize(int count);
        /// A buffer of `count` elements and no list.
        void InitializeGarbage(int count);
        /// Adopts `source` and sends all of it.
        void Initialize(ExposedList<T> source);

        void ListToBuffer() { ListToBuffer(0, list.Count()); }
        void ListToBuffer(int start, int count);
        /// Waits for the graphics processor.
        void BufferToList() { BufferToList(0, list.Count()); }
        void BufferToList(int start, int count);

        int Count() const { return list.Count(); }
    };

    /// The quad that shows the colour map.
    struct RendererModule {
        VARKEL_RECORD(RendererModule);

        Ref<Material> material;

        /// Makes the quad "liquid renderer" of `size` world units at `position` under `parent`.
        void Initialize(Vector2 size, Vector3 position, Transform* parent, RenderTexture& texture);
        Mesh& GenerateQuad() const;
        Transform& GetTransform() const { return *_tr; }

    private:
        Ref<MeshRenderer> _renderer;
        Ref<Transform> _tr;
    };

    class Data;

    /// Drives the compute program: its buffers, values and the order of its dispatches.
    struct ShaderControl {
        VARKEL_RECORD(ShaderControl);

        /// The group width of every per-particle kernel.
        static constexpr int c_particleThreadCount = 64;
        /// The group edge of every per-texel kernel.
        static constexpr int c_texelGroupSize = 8;
        static constexpr int c_errorCount = 10;

        struct ParticleManager {
            void Initialize(const Data& data, ShaderControl& control);
            void InitializeRandomParticles(const Data& data, ShaderControl& control);
            /// Appends what fits below the capacity and sends only that.
            void SpawnParticles(std::span<const Particle> particles, int start, int count);

            int Capacity() const { return _particleCapacity; }
            int ParticleCount() const { return _particleCount; }
            const BufferWrapper<Particle>& Particles() const { return _particles; }

        private:
            int _particleCapacity = 0;
            int _particleCount = 0;
            BufferWrapper<Particle> _particles;
            BufferWrapper<KeyValuePair> _hashMap;
            BufferWrapper<KeyValuePair> _sorted;
        };

        Ref<ComputeShader> shader;
        /// Runs the simpler force kernel.
        bool basicMode = false;
        ParticleManager particleManager;

        void Initialize(const Data& data, Quaternion parentRotation);
        int InitializeKernel(const std::string& name);
        /// Bind to every kernel found.
        void SetTexture(const std::string& name, RenderTexture& texture);
        void SetBuffer(const std::string& name, const ComputeBuffer& buffer);
        template <class T>
        void InitializeEmptyBuffer(BufferWrapper<T>& buffer, const std::string& name, int count);
        RenderTexture& NewTexture(Int2 size, Object& owner) const;
        void InitErrors();
        void InitWalls(const Data& data);
        void UpdateDeltaTime(float dt);
        void HandleMovement(const Data& data, const Matrix4& transformation, Quaternion rotation,
                            Vector3 debugTranslate);
        void Update(const Data& data, int updateCount);
        void BitonicSortGpu(int count);
        /// Every pass of a sort of `count` entries with `kernel` of `shader`.
        static void RunSortPasses(ComputeShader& shader, int kernel, int count);
        static float R(float min, float max);

        ComputeShader& RuntimeShader() const { return *_shader; }
        RenderTexture& ColorMap() const { return *_colorMap; }
        /// As the last update read them back.
        const ExposedList<int32_t>& Errors() const { return _errors.list; }
        const std::vector<int>& Kernels() const { return _kernels; }
        const ExposedList<Line>& Walls() const { return _walls.list; }

    private:
        void SetGravity(const Data& data, Quaternion rotation);
        void DispatchParticles(int kernel, int count);
        void DispatchTexels(int kernel);
        void LogErrors();

        Ref<ComputeShader> _shader;
        Ref<RenderTexture> _colorMap;
        BufferWrapper<Line> _walls;
        BufferWrapper<int32_t> _errors;
        int k_moveParticles = 0, k_clearMaps = 0, k_clearBuffers = 0, k_bitonicSortMerge = 0, k_hashKeys = 0,
            k_calculateForces = 0, k_calculateForcesBasic = 0, k_calculateDensities = 0,
            k_applyTransformationVelocity = 0, k_drawParticles = 0;
        std::vector<int> _kernels;
    };

    /// Checks the sort kernel against `BitonicSort` on 65,536 entries, and logs what it finds 0.3 s later.
    struct BitonicSortTester {
        static constexpr int kCount = 65536;

        BitonicSortTester(ComputeShader& shader, ActionManager& actions, bool gpuMode);

        /// The passes that the sort kernel runs, done here.
        static void BitonicSort(std::span<KeyValuePair> entries);
        static void BitonicSwapCase(std::span<KeyValuePair> entries, int i, int block, int step);

    private:
        void Finish(bool gpuMode);

        std::vector<uint32_t> backup;
        int bitonicSortMerge = 0;
        std::vector<KeyValuePair> _entries;
        std::optional<ComputeBuffer> _sorted, _sorted2;
    };

    /// A marker that the container's motion pushes about, to compare with the liquid.
    struct DebugObject {
        VARKEL_RECORD(DebugObject);

        Ref<SceneObject> resObject;
        Vector2 velocity{0};

        void Initialize(const Data& data, Transform& parent);
        void UpdateStatic(const Matrix4& m, float dt);
        void Update(const Matrix4& m, float dt);

    private:
        Ref<SceneObject> _instance;
    };

    class Data : public BaseComponent, public IChild {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        /// Carried with the record.
        bool gpuMode = false;
        /// World units per texel of the colour map.
        float textureScale = 0.04f;
        Int2 simulationResolution{128, 128};
        float particleRadius = 0.2f;
        float wallCollisionEnergyLoss = 0.5f;
        float viscosityConstant = 0.018f;
        float pressureConstant = 20;
        float fluidReferenceDensity = 20;
        float safeWallRadius = 0.005f;
        float colorExchangeConstant = 1;
        float metaballAlphaCutoff = 2;
        float gravityScale = 1;
        /// Velocity kept per step.
        float drag = 0.99f;
        /// Of the fixed step.
        float timeScale = 1;
        int maxParticleCount = 2048;
        int initialParticleCount = 256;
        /// In simulation space: around the quad's centre, along its axes.
        std::vector<Polygon> walls;
        ShaderControl shaderControl;

        void Start(const InitArgs& args) override;
        ElementReference Parent() const override { return _parent; }
        void SetParent(ElementReference parent) override { _parent = parent; }

        /// The quad's size in world units.
        Vector2 PhysicalSize() const { return textureScale * static_cast<Vector2>(simulationResolution); }
        Transform& GetTransform() const { return _rendererModule.GetTransform(); }
        Pose CurrentPose() const;
        /// The step of every update, whatever the frame's length: a frame of the screen's rate, times `timeScale`.
        float DeltaTime() const;
        int ParticleCount() const { return shaderControl.particleManager.ParticleCount(); }

        void SpawnParticles(std::span<const Particle> particles) {
            SpawnParticles(particles, 0, static_cast<int>(particles.size()));
        }
        void SpawnParticles(std::span<const Particle> particles, int start, int count) {
            shaderControl.particleManager.SpawnParticles(particles, start, count);
        }
        void UpdateWalls(std::vector<Polygon> newWalls);
        void SetConstants(ComputeShader& shader) const;
        Vector2 ToSimulationSpace(Vector3 world) const;
        Vector2 ToSimulationSpaceVector(Vector2 vector) const;
        void Update(float elapsed);

        RendererModule& Renderer() { return _rendererModule; }

    private:
        friend struct ShaderControl;

        RendererModule _rendererModule;
        Pose _previousPose;
        Pose _previousVelocity;
        ElementReference _parent;
    };

    /// The smallest power of two from 64 up that holds `count`.
    static int GetMinCapacityForCount(int count);
    static Vector4 ToVector(Color color) { return {color.r, color.g, color.b, color.a}; }
};

}  // namespace Varkel
