#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace Varkel {
class MeshRenderer;
class Rigidbody;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// A stack of pieces that tumbles down, in another colour, on command.
class Breakable : public Component {
    VARKEL_TYPE(Breakable, Component);

    class Piece : public Component {
        VARKEL_TYPE(Piece, Component);

        Ref<Breakable> controller;
        Ref<Rigidbody> rb;
        Ref<MeshRenderer> rd;
    };

    /// Its children are the pieces.
    Ref<Transform> pieceRoot;
    Color explodeColor;
    /// Of each piece.
    float mass = 10;
    std::vector<Ref<Piece>> pieces;

    void Activate();

private:
    void OnCreate() override;
};

}  // namespace Varkel::Kolvark
