#pragma once

#include "core/containers/exposed_list.h"
#include "core/effects/reusable_reference.h"
#include "platform/reflect/reflected.h"

namespace Varkel {

class MeshBuilder;
class MeshRenderer;
class Sprite;

/// Splats that fade in, stay and fade out, all drawn as one mesh in world space by its owner's `meshFilter`. A splat
/// may stick to a transform and follow it. Every emission also plays `splatEffect` at the same place.
struct SplatterParticles {
    VARKEL_RECORD(SplatterParticles);

    struct Particle {
        /// In the parent's space when there is one, else in the world.
        Vector3 position{0};
        Ref<Transform> parent;
        float birthTime = 0;
        /// The quad's up, of unit length, in the plane z = 0.
        Vector3 up{0, 1, 0};
        Ref<Sprite> s;
    };

    /// Declared for drawing in a space of its own; unused.
    struct DrawSpace {
        Vector3 orgin{0};
        Vector3 up{0};
        Vector3 right{0};
    };

    /// One is picked at random for each splat.
    std::vector<Ref<Sprite>> sprites;
    /// Seconds.
    float fadeInTime = 0.1f;
    float fadeOutTime = 0.5f;
    /// A splat's edge, in world units.
    float size = 1;
    float lifeTime = 2;
    /// The alpha comes from the fade.
    Color color = kWhite;
    /// Shows the splats; it should stand at the world's origin unturned, as the mesh is in world space.
    Ref<MeshRenderer> meshFilter;
    ReusableReference splatEffect;

    void Initialize();
    void Emit(Vector3 position, Transform* parent = nullptr);
    /// Drops the splats whose time is up and draws the rest.
    void UpdateMesh();
    /// Adds one splat's quad; false when its life is over.
    bool UpdateParticle(const Particle& particle) const;

    ExposedList<Particle>& Particles() { return _particles; }

private:
    /// One builder serves every record: each fills and empties it within `UpdateMesh`.
    static MeshBuilder& s_mb();

    ExposedList<Particle> _particles;
    /// The game time of the update running now, shared by every record.
    static inline float _time = 0;
};

}  // namespace Varkel
