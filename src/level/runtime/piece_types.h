#pragma once

#include <algorithm>
#include <string>

#include "level/runtime/piece.h"

namespace Varkel {

/// A rectangle of whole cells. Its width and height may be negative.
struct Piece::RectInt {
    VARKEL_RECORD(RectInt);

    RectInt() = default;
    RectInt(int xMin, int yMin, int width, int height) : m_XMin(xMin), m_YMin(yMin), m_Width(width), m_Height(height) {}
    RectInt(Vector2Int position, Vector2Int size) : RectInt(position.x, position.y, size.x, size.y) {}

    int X() const { return m_XMin; }
    int Y() const { return m_YMin; }
    void SetX(int x) { m_XMin = x; }
    void SetY(int y) { m_YMin = y; }
    Vector2Int Position() const { return {m_XMin, m_YMin}; }
    Vector2Int Size() const { return {m_Width, m_Height}; }
    void SetPosition(Vector2Int position) { *this = {position, Size()}; }
    void SetSize(Vector2Int size) { *this = {Position(), size}; }
    Vector2 Center() const { return Vector2(Position()) + Vector2(Size()) / 2.f; }

    int XMin() const { return std::min(m_XMin, m_XMin + m_Width); }
    int YMin() const { return std::min(m_YMin, m_YMin + m_Height); }
    int XMax() const { return std::max(m_XMin, m_XMin + m_Width); }
    int YMax() const { return std::max(m_YMin, m_YMin + m_Height); }
    Vector2Int Min() const { return {XMin(), YMin()}; }
    Vector2Int Max() const { return {XMax(), YMax()}; }

    /// These move one edge and keep the opposite one.
    void SetXMin(int x) { *this = {x, m_YMin, XMax() - x, m_Height}; }
    void SetYMin(int y) { *this = {m_XMin, y, m_Width, YMax() - y}; }
    void SetXMax(int x) { m_Width = x - m_XMin; }
    void SetYMax(int y) { m_Height = y - m_YMin; }
    void SetMin(Vector2Int min) { *this = {min, Max() - min}; }
    void SetMax(Vector2Int max) { SetSize(max - Position()); }

    int m_XMin = 0;
    int m_YMin = 0;
    int m_Width = 0;
    int m_Height = 0;
};

/// A block of cells with one decoration.
struct Piece::Atom {
    VARKEL_RECORD(Atom);

    RectInt rectangle;
    int decorationID = 0;
};

/// A piece placed on the grid.
struct Piece::PieceRef {
    VARKEL_RECORD(PieceRef);

    std::string ToString() const { return piece ? piece->Name() : "null"; }

    Ref<Piece> piece;
    Vector3Int offset;
};

enum class Piece::SlotType { Void, Transform, RigidBody2D, Float, Collider, String, Vector3, Bool, Color, RigidBody3D };

/// Describes an input or an output of a piece, for tools.
struct Piece::SlotInfo {
    VARKEL_RECORD(SlotInfo);

    SlotInfo() = default;
    SlotInfo(SlotType type, std::string name) : name(std::move(name)), type(type) {}
    SlotInfo(SlotType type, SlotType returnType, std::string name)
        : name(std::move(name)), type(type), returnType(returnType) {}

    /// The type of what travels through such a slot; null for `Void`.
    static const TypeInfo* CastSlot(SlotType type);

    std::string ToString() const;

    std::string name;
    SlotType type = SlotType::Void;
    SlotType returnType = SlotType::Void;
    int outputSlot = 0;
};

}  // namespace Varkel
