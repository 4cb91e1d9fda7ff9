/*
 * Holds the direct children of a root in place as kinematic bodies until Activate hands them all
 * to physics at once and paints them.
 */
#include "characters/hazards/breakable.h"

#include "characters/character/paint.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"

namespace Varkel::Kolvark {

VARKEL_DESCRIBE(Breakable) {
    VARKEL_STORE(pieceRoot, explodeColor, mass);
    VARKEL_METHODS(Activate);
}
VARKEL_FIELDS(Breakable::Piece, controller, rb, rd);

void Breakable::OnCreate() {
    for (const Transform* child : pieceRoot->Children()) {
        SceneObject& object = child->GetSceneObject();
        Piece& piece = object.GetOrAddComponent<Piece>();
        piece.controller = this;
        // Each child needs a MeshRenderer of its own: unlike the other two components it is not
        // added here, and Activate dereferences it.
        piece.rd = object.GetComponent<MeshRenderer>();
        piece.rb = object.GetOrAddComponent<Rigidbody>();
        piece.rb->SetMass(mass);
        piece.rb->SetKinematic(true);
        pieces.push_back(piece);
    }
}

void Breakable::Activate() {
    for (const Ref<Piece>& piece : pieces) {
        piece->rb->SetKinematic(false);
        Paint(*piece->rd, explodeColor);
    }
}

}  // namespace Varkel::Kolvark
