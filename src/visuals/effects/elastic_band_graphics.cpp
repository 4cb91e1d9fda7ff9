/*
 * Lays the bones of a strip on the masses of a band. Skin and the ReConstruct that takes a
 * material add the strip component when it is missing, while painting and snapping do nothing
 * without one. Paint reads the shared data and sets bone positions and rotations; SnapBack moves
 * bones alone and leaves the masses to the data.
 */
#include "visuals/effects/elastic_band_graphics.h"

#include "platform/reflect/describe.h"
#include "visuals/effects/a_elastic_band_data.h"
#include "visuals/effects/skinned_procedural.h"

namespace Varkel {
namespace {

/// Faces the camera and points its strip along `direction`.
Quaternion Along(Vector3 direction) {
    // The strip is built along its own y, so `direction` goes in as the up vector.
    return LookRotation(kForward, direction);
}

}  // namespace

VARKEL_FIELDS(ElasticBandGraphics, _proceduralSkin);

SkinnedProcedural& ElasticBandGraphics::Skin() {
    EnsureSkin();
    return *_proceduralSkin;
}

void ElasticBandGraphics::EnsureSkin() {
    if (!_proceduralSkin) _proceduralSkin = GetSceneObject().GetOrAddComponent<SkinnedProcedural>();
}

void ElasticBandGraphics::ReConstruct(Material* material) {
    EnsureSkin();
    _proceduralSkin->SetMaterial(material);
    _proceduralSkin->ReConstruct();
}

void ElasticBandGraphics::ReConstruct() {
    if (_proceduralSkin) _proceduralSkin->ReConstruct();
}

void ElasticBandGraphics::Paint() {
    if (Data) Paint(*Data);
}

void ElasticBandGraphics::Paint(AElasticBandData& data) {
    if (!_proceduralSkin) return;
    const std::vector<Ref<Transform>> c = _proceduralSkin->ControlTransforms();
    const std::vector<Vector2>& points = data.Points();
    const size_t n = c.size();
    // The last bone takes the start point instead of a list entry, so five bones need four points.
    // On a ring that point is the first mass, which closes the strip.
    if (n < 2 || points.size() + 1 < n) return;

    const Vector3 lastDirection = GetDirection(c[0]->Position(), c[n - 2]->Position());
    c[n - 1]->SetPosition(ToVector3(data.StartPoint()));
    c[n - 1]->SetLocalRotation(Along(lastDirection));
    for (size_t i = 0; i + 1 < n; ++i) {
        // With only two bones the first stays where it is.
        if (n != 2 || i != 0) c[i]->SetPosition(ToVector3(points[i]));
        c[i]->SetLocalRotation(Along(GetDirection(c[i]->Position(), c[i + 1]->Position())));
    }
}

void ElasticBandGraphics::SnapBack(bool isToAnchor) {
    if (!Data || !_proceduralSkin) return;
    const Vector3 onto = ToVector3(isToAnchor ? Data->StartPoint() : Data->EndPoint());
    for (const Ref<Transform>& bone : _proceduralSkin->ControlTransforms()) bone->SetPosition(onto);
}

}  // namespace Varkel
