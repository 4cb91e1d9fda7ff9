/*
 * Builds a rope from a line template and hinges its ends to linked bodies. The points are set
 * before physics is added, so that the pieces follow the final shape, and the ends are pinned a
 * frame later.
 */
#include "level/components/bodies/rope_2d_component.h"

#include "platform/physics2d/joint_2d.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"

namespace Varkel {

VARKEL_COMPONENT(Rope2DComponent, _connections, positions, layer, lineRes, physics);

void Rope2DComponent::Data::Start(const InitArgs& args) {
    _instance = Instantiate(*lineRes, args.parentTr.Get());
    _instance->GetTransform().SetLocalPosition(position);
    if (!positions.empty()) _instance->Initialize(positions, _instance->Width());

    _bodies = _instance->AddPhysics(physics);
    if (!positions.empty()) {
        for (const auto& piece : _bodies) piece.body->GetSceneObject().SetLayer(layer);
    }
    OnNextFrame([this] { PinEnds(); }, IfStopped::Run);
}

void Rope2DComponent::Data::PinEnds() {
    const int last = static_cast<int>(_bodies.size()) - 1;
    Pin(kStartBody, *_bodies.at(0).body, {0, 0});
    // The far end of the last piece lies its length along its own y: a piece of 0.5 is pinned at
    // (0, 0.5).
    Pin(kEndBody, *_bodies.at(last).body, {0, (*_instance)[last].length});
}

void Rope2DComponent::Data::Pin(Output end, Rigidbody2D& piece, Vector2 anchor) {
    auto* holder = Fire(end).TryObject<Rigidbody2D>();
    // An end with no linked body gets no hinge and hangs free.
    if (!holder) return;
    auto& hinge = piece.GetSceneObject().AddComponent<HingeJoint2D>();
    hinge.SetAutoConfigureConnectedAnchor(true);
    hinge.SetAnchor(anchor);
    hinge.SetConnectedBody(holder);
}

}  // namespace Varkel
