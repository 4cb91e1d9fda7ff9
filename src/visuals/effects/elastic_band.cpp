/*
 * Runs a band from creation to drawing: OnCreate makes a child object for the graphics, generates
 * the data and builds the strip; physics steps then move the masses and frames paint them. The
 * data is shared with the graphics, so a swap has to go through SetData to reach both. In a frame,
 * painting comes first; a running snap then overrides the bones, otherwise the end is moved to
 * this object for later paints.
 */
#include "visuals/effects/elastic_band.h"

#include "platform/reflect/describe.h"
#include "platform/render/material.h"
#include "platform/scene/time.h"
#include "visuals/effects/circular_elastic_band_data.h"
#include "visuals/effects/elastic_band_graphics.h"
#include "visuals/effects/linear_elastic_band_data.h"
#include "visuals/effects/skinned_procedural.h"

namespace Varkel {
namespace {

/// The snap ends once its counter has passed 1: ten frames.
constexpr float kSnapStep = 0.125f;

}  // namespace

VARKEL_FIELDS(ElasticBand, AnchorPoint, setting, material, isSnapToAnchor, isSnapTriggered, ctrlFLoat, stripWidth);

void ElasticBand::SetData(std::shared_ptr<AElasticBandData> data) {
    _data = std::move(data);
    if (_graphics) _graphics->Data = _data;
}

void ElasticBand::GenerateData(Vector3 anchorPoint, const Settings& settings) {
    if (settings.type == DataType::Circlar) {
        SetData(std::make_shared<CircularElasticBandData>(anchorPoint, settings));
    } else {
        SetData(std::make_shared<LinearElasticBandData>(anchorPoint, settings));
    }
}

// Needs data to be set. The data goes first: a ring throws there, before a bone is moved.
void ElasticBand::Snapback(bool isToAnchor) {
    _data->Snapback(isToAnchor);
    if (_graphics) _graphics->SnapBack(isToAnchor);
}

void ElasticBand::OnCreate() {
    SceneObject& root = SceneObject::Create("Graphic Root");
    root.GetTransform().SetParent(&GetTransform(), Keep::Local);
    _graphics = root.AddComponent<ElasticBandGraphics>();
    GenerateData(AnchorPoint ? AnchorPoint->GetTransform().Position() : kZero, setting);
    _graphics->ReConstruct(material.Get());
    _graphics->Skin().SetWidth(stripWidth);
}

void ElasticBand::OnPhysicsStep() {
    if (_data) _data->Update(Time::Delta());
}

void ElasticBand::OnFrame() {
    if (!_data || !_graphics) return;
    _graphics->Paint();
    const Vector3 here = GetTransform().Position();
    if (isSnapTriggered) {
        Snapback(isSnapToAnchor);
        // Tested before the step is added: the ninth frame sees exactly 1 and goes on, the tenth
        // sees 1.125 and clears the flag.
        if (ctrlFLoat > 1) isSnapTriggered = false;
        ctrlFLoat += kSnapStep;
        if (AnchorPoint) AnchorPoint->GetTransform().SetPosition(here);
    } else {
        ctrlFLoat = 0;
        _data->SetEndPoint(Vector2(here));
    }
}

}  // namespace Varkel
