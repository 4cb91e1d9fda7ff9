#pragma once

#include <memory>

#include "platform/scene/behaviour.h"
#include "visuals/effects/a_elastic_band_data.h"
#include "visuals/effects/elastic_band_graphics.h"

namespace Varkel {

class Material;

/// A band of masses on springs between `AnchorPoint` and this object: the end at this object follows it, the other
/// stays where it was made. Setting `isSnapTriggered` snaps the whole band onto one end for ten frames.
class ElasticBand : public Behaviour {
    VARKEL_TYPE(ElasticBand, Behaviour);

public:
    using DataType = ElasticBandType;
    using Settings = ElasticBandSettings;

    Ref<SceneObject> AnchorPoint;
    Settings setting;
    Ref<Material> material;
    /// Onto the end that stays (true) or the end that follows this object (false).
    bool isSnapToAnchor = false;
    /// Set by content or a clip; cleared when the snap is over.
    bool isSnapTriggered = false;
    /// The snap's progress.
    float ctrlFLoat = 0;
    /// Of the strip, in world units. A strip starts with none and shows nothing.
    float stripWidth = 0.3f;

    ElasticBandGraphics* Graphics() const { return _graphics.Get(); }
    void SetGraphics(ElasticBandGraphics* graphics) { _graphics = graphics; }
    const std::shared_ptr<AElasticBandData>& Data() const { return _data; }
    void SetData(std::shared_ptr<AElasticBandData> data);

    void GenerateData(Vector3 anchorPoint, const Settings& settings);
    void Snapback(bool isToAnchor);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    Ref<ElasticBandGraphics> _graphics;
    std::shared_ptr<AElasticBandData> _data;
};

}  // namespace Varkel
