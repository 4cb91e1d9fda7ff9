/*
 * Lists the stored fields of a piece's helper records and translates slot types into reflected
 * types and text for tools.
 */
#include "level/runtime/piece_types.h"

#include "platform/physics2d/collider_2d.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/transform.h"

namespace Varkel {

VARKEL_FIELDS(Piece::RectInt, m_XMin, m_YMin, m_Width, m_Height);
VARKEL_FIELDS(Piece::Atom, rectangle, decorationID);
VARKEL_FIELDS(Piece::PieceRef, piece, offset);
VARKEL_FIELDS(Piece::SlotInfo, name, type, returnType, outputSlot);

const TypeInfo* Piece::SlotInfo::CastSlot(SlotType type) {
    switch (type) {
        case SlotType::Transform: return &TypeOf<Transform>();
        // The 2D and 3D bodies are separate types, and `Collider` means the 2D one. Confusing them
        // would describe a slot by a type that never passes through it.
        case SlotType::RigidBody2D: return &TypeOf<Rigidbody2D>();
        case SlotType::Float: return &TypeOf<float>();
        case SlotType::Collider: return &TypeOf<Collider2D>();
        case SlotType::String: return &TypeOf<std::string>();
        case SlotType::Vector3: return &TypeOf<Vector3>();
        case SlotType::Bool: return &TypeOf<bool>();
        case SlotType::Color: return &TypeOf<Color>();
        case SlotType::RigidBody3D: return &TypeOf<Rigidbody>();
        // `Void` ends here, as does a number outside the enumeration.
        default: return nullptr;
    }
}

std::string Piece::SlotInfo::ToString() const {
    // `outputSlot` is left out, so slots that differ in it alone read the same.
    return fmt::format("{}\t{} | {}", name, EnumName(type), EnumName(returnType));
}

}  // namespace Varkel
