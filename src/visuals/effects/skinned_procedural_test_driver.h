#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {

class Material;
class SkinnedProcedural;
class Sprite;

/// Tries out a strip: builds one on its object and can sway its bones towards random places.
class SkinnedProceduralTestDriver : public Behaviour {
    VARKEL_TYPE(SkinnedProceduralTestDriver, Behaviour);

public:
    Ref<SkinnedProcedural> sp;
    Ref<Material> material;
    int numberOfNodes = 0;
    /// One target x for each bone.
    std::vector<float> randomXs;
    /// How far the bones have gone towards their targets, 0 to 1.
    float LerpVal = 0;
    Ref<Sprite> sprite;

    /// A sprite material that shows `sprite`'s texture.
    Material& GenerateMaterial(const Sprite& source);
    void RegenRandomPoses();
    /// One step of the sway.
    void SimulateBandMovement();

private:
    void OnCreate() override;
};

}  // namespace Varkel
