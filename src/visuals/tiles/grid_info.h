#pragma once

#include <span>
#include <vector>

#include "level/runtime/piece_types.h"
#include "platform/base/ordered_map.h"

namespace Varkel {

/// A tile layer as whole cells, each with a decoration id: expanded from the stored rectangles, edited, and packed
/// back into rectangles. Cell (x, y) is drawn with its sprite's pivot at (x, y) of the layer.
class GridInfo {
public:
    /// The slope that stands for a vertical line.
    static constexpr float c_slopeIsInfinite = 99991336.0f;

    struct Int2 {
        int x = 0;
        int y = 0;

        bool operator==(const Int2&) const = default;
        /// By row, then by column.
        auto operator<=>(const Int2& other) const { return y != other.y ? y <=> other.y : x <=> other.x; }
        /// -1, 0 or 1 as `operator<=>`; null throws.
        int CompareTo(const Int2* other) const;
    };

    struct Int2Hash {
        size_t operator()(const Int2& cell) const { return static_cast<size_t>(cell.x + (cell.y << 16)); }
    };

    struct RuntimeAtom {
        int decorID = 0;
    };

    using Cells = OrderedMap<Int2, RuntimeAtom, Int2Hash>;

    /// The filled cells, in the order they were first filled.
    Cells Data;

    /// Adds every cell of every atom, a later atom winning on shared cells, and notes their ids. Keeps what is there.
    void Init(std::span<const Piece::Atom> atoms);
    /// The ids that `Init` has seen, ascending.
    std::vector<int> GetExistingIndexes() const;
    /// Rectangles of one id each that cover exactly the filled cells; not always the fewest.
    std::vector<Piece::Atom> GetOptimizedAtoms() const;
    void Clear();

    // Editing tools. They leave the noted ids alone.

    /// True when the cell was empty or held the same id; false when another id was replaced.
    bool AddToGrid(Int2 cell, int decorationId);
    /// The cell that holds the point, the grid being placed at `offset`.
    bool AddToGrid(float x, float y, int decorationId, Vector3 offset);
    void Delete(Int2 cell);
    void Delete(float x, float y, Vector3 offset);
    /// Fills or empties the cells between two corners; nothing unless they differ on both axes.
    void InsertRectangle(int decorationId, Vector2 corner1, Vector2 corner2, Vector3 offset);
    void DeleteRectangle(Vector2 corner1, Vector2 corner2, Vector3 offset);
    /// Fills the cells along a line, one a column for a flat line and one a row for a steep one.
    void InsertLine(int decorationId, Vector2 start, Vector2 end, Vector3 offset);

    /// `c_slopeIsInfinite` when the x values are equal.
    static float GetSlope(Vector2 from, Vector2 to);
    static void SetNewPotantialAtomRect(Piece::RectInt& rectangle, Int2 cell);
    static void AddCandidate(std::vector<Piece::RectInt>& rectangles, std::vector<int>& ids,
                             const Piece::RectInt& rectangle, int id);

    /// To the nearest whole number, halves to even.
    static int Round(float value);

private:
    static Int2 CellOf(float x, float y, Vector3 offset);
    void CompactOnXAxis(std::span<const Int2> cells, std::span<const int> ids, std::vector<Piece::RectInt>& runs,
                        std::vector<int>& runIds) const;
    static std::vector<Piece::Atom> CompactOnYAxis(std::vector<Piece::RectInt>& runs, std::vector<int>& runIds);
    template <class Visit>
    static void ForEachCellBetween(Vector2 corner1, Vector2 corner2, Visit visit);

    std::vector<bool> _existingIndexes;
};

}  // namespace Varkel
