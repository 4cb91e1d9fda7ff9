#pragma once

#include <memory>

#include "platform/scene/behaviour.h"

namespace Varkel {

class AElasticBandData;
class Material;
class SkinnedProcedural;

/// Draws a band through a strip whose bones it puts on the band's masses each frame.
class ElasticBandGraphics : public Behaviour {
    VARKEL_TYPE(ElasticBandGraphics, Behaviour);

public:
    std::shared_ptr<AElasticBandData> Data;

    /// The strip on this object, added when there is none.
    SkinnedProcedural& Skin();
    void EnsureSkin();
    /// Gives the strip `material` and builds it anew.
    void ReConstruct(Material* material);
    void ReConstruct();

    void Paint();
    /// Needs two bones or more and a mass for every bone but the last; with fewer it paints nothing.
    void Paint(AElasticBandData& data);
    /// Puts every bone on one end of the band.
    void SnapBack(bool isToAnchor);

    static Vector3 GetDirection(Vector3 pos1, Vector3 pos2) { return Normalize(pos2 - pos1); }

private:
    Ref<SkinnedProcedural> _proceduralSkin;
};

}  // namespace Varkel
