/*
 * Keeps a decoration id for each grid cell and converts between cells and rectangles. Init spreads
 * rectangles out into cells, the insert and delete methods edit single cells, and
 * GetOptimizedAtoms joins equal neighbours back into rectangles. The editing methods that take
 * floats go through CellOf, so they share one way of rounding. The flags behind GetExistingIndexes
 * are set by Init and reset by Clear; cell edits leave them as they are.
 */
#include "visuals/tiles/grid_info.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Varkel {

int GridInfo::Int2::CompareTo(const Int2* other) const {
    if (!other) throw ArgumentError("Compared Object is not of Int2");
    const auto order = *this <=> *other;
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

int GridInfo::Round(float value) {
    // In the default rounding mode halves go to the even number: 0.5 gives 0, while 1.5 and 2.5
    // both give 2.
    return static_cast<int>(std::nearbyint(value));
}

// Adds to what the grid already holds; where atoms overlap, the later one wins.
void GridInfo::Init(std::span<const Piece::Atom> atoms) {
    for (const Piece::Atom& atom : atoms) {
        const Piece::RectInt& rect = atom.rectangle;
        // The maximum is exclusive: a rectangle from x 2 of width 3 covers 2, 3 and 4.
        for (int x = rect.XMin(); x < rect.XMax(); ++x) {
            for (int y = rect.YMin(); y < rect.YMax(); ++y) Data[{x, y}] = {atom.decorationID};
        }
        // A negative id stays in its cells but cannot index the flags.
        if (atom.decorationID < 0) continue;
        const auto id = static_cast<size_t>(atom.decorationID);
        if (_existingIndexes.size() <= id) _existingIndexes.resize(id + 1, false);
        _existingIndexes[id] = true;
    }
}

std::vector<int> GridInfo::GetExistingIndexes() const {
    std::vector<int> ids;
    for (size_t i = 0; i < _existingIndexes.size(); ++i) {
        if (_existingIndexes[i]) ids.push_back(static_cast<int>(i));
    }
    return ids;
}

void GridInfo::Clear() {
    Data.Clear();
    _existingIndexes.clear();
}

std::vector<Piece::Atom> GridInfo::GetOptimizedAtoms() const {
    // CompactOnXAxis reads the first cell without a check, so an empty grid must stop here.
    if (Data.Empty()) return {};
    std::vector<size_t> order(Data.Count());
    std::iota(order.begin(), order.end(), 0);
    // Sorts positions rather than entries, leaving `Data` in its own order. The compaction relies
    // on a cell being followed directly by its right neighbour.
    std::ranges::sort(order, {}, [&](size_t i) { return Data.EntryAt(i).first; });
    std::vector<Int2> cells;
    std::vector<int> ids;
    for (size_t i : order) {
        cells.push_back(Data.EntryAt(i).first);
        ids.push_back(Data.EntryAt(i).second.decorID);
    }
    std::vector<Piece::RectInt> runs;
    std::vector<int> runIds;
    CompactOnXAxis(cells, ids, runs, runIds);
    return CompactOnYAxis(runs, runIds);
}

// Joins cells of one row into runs of height 1. Cells (0,0), (1,0) and (2,0) with ids 5, 5 and 7
// give a run of width 2 for 5 and one of width 1 for 7.
void GridInfo::CompactOnXAxis(std::span<const Int2> cells, std::span<const int> ids, std::vector<Piece::RectInt>& runs,
                              std::vector<int>& runIds) const {
    Piece::RectInt current;
    SetNewPotantialAtomRect(current, cells[0]);
    for (size_t k = 1; k < cells.size(); ++k) {
        const Int2 previous = cells[k - 1];
        if (cells[k] == Int2{previous.x + 1, previous.y} && ids[k] == ids[k - 1]) {
            current.m_Width += 1;
            continue;
        }
        // The run that ends here belongs to the previous cell, hence its id.
        AddCandidate(runs, runIds, current, ids[k - 1]);
        SetNewPotantialAtomRect(current, cells[k]);
    }
    // The loop stores a run only when the next one begins, so the last is still open.
    AddCandidate(runs, runIds, current, ids.back());
}

// Stacks runs with the same x extent and id. Three runs of width 2 in rows 0, 1 and 2 become one
// rectangle of 2 by 3. Both lists shrink together, to keep ids and runs paired.
std::vector<Piece::Atom> GridInfo::CompactOnYAxis(std::vector<Piece::RectInt>& runs, std::vector<int>& runIds) {
    std::vector<Piece::Atom> atoms;
    for (size_t i = 0; i < runs.size(); ++i) {
        Piece::RectInt& run = runs[i];
        for (size_t j = i + 1; j < runs.size();) {
            const Piece::RectInt& below = runs[j];
            if (below.XMin() == run.XMin() && below.XMax() == run.XMax() && below.YMin() == run.YMax() &&
                runIds[j] == runIds[i]) {
                runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(j));
                runIds.erase(runIds.begin() + static_cast<std::ptrdiff_t>(j));
                // Growing the height moves `YMax` down a row, which lets the following row match
                // next. `j` stays, because the erase has moved the next run into its place.
                runs[i].m_Height += 1;
            } else {
                ++j;
            }
        }
        atoms.push_back({runs[i], runIds[i]});
    }
    return atoms;
}

// Returns false only when the cell held a different id, which is replaced; a new cell or an
// unchanged id gives true.
bool GridInfo::AddToGrid(Int2 cell, int decorationId) {
    if (RuntimeAtom* atom = Data.Find(cell)) {
        if (atom->decorID == decorationId) return true;
        atom->decorID = decorationId;
        return false;
    }
    Data.Add(cell, {decorationId});
    return true;
}

GridInfo::Int2 GridInfo::CellOf(float x, float y, Vector3 offset) {
    // Both parts are rounded before the subtraction: 1.4 with an offset of 0.6 gives 1 - 1 = 0,
    // though the difference of 0.8 would round to 1.
    return {Round(x) - Round(offset.x), Round(y) - Round(offset.y)};
}

bool GridInfo::AddToGrid(float x, float y, int decorationId, Vector3 offset) {
    return AddToGrid(CellOf(x, y, offset), decorationId);
}

void GridInfo::Delete(Int2 cell) {
    Data.Remove(cell);
}

void GridInfo::Delete(float x, float y, Vector3 offset) {
    Delete(CellOf(x, y, offset));
}

// Takes the corners in either order and visits nothing if they share an x or a y. The lower end is
// rounded and the upper one only compared: 0.4 to 2.6 visits 0, 1 and 2.
template <class Visit>
void GridInfo::ForEachCellBetween(Vector2 corner1, Vector2 corner2, Visit visit) {
    if (corner1.x == corner2.x || corner1.y == corner2.y) return;
    const Vector2 lo{std::min(corner1.x, corner2.x), std::min(corner1.y, corner2.y)};
    const Vector2 hi{std::max(corner1.x, corner2.x), std::max(corner1.y, corner2.y)};
    for (int y = Round(lo.y); static_cast<float>(y) <= hi.y; ++y) {
        for (int x = Round(lo.x); static_cast<float>(x) <= hi.x; ++x)
            visit(static_cast<float>(x), static_cast<float>(y));
    }
}

void GridInfo::InsertRectangle(int decorationId, Vector2 corner1, Vector2 corner2, Vector3 offset) {
    ForEachCellBetween(corner1, corner2, [&](float x, float y) { AddToGrid(x, y, decorationId, offset); });
}

void GridInfo::DeleteRectangle(Vector2 corner1, Vector2 corner2, Vector3 offset) {
    ForEachCellBetween(corner1, corner2, [&](float x, float y) { Delete(x, y, offset); });
}

void GridInfo::InsertLine(int decorationId, Vector2 start, Vector2 end, Vector3 offset) {
    const auto add = [&](float x, float y) { AddToGrid(x, y, decorationId, offset); };
    const auto walk = [](float a, float b, const auto& visit) {
        for (int v = Round(std::min(a, b)); static_cast<float>(v) <= std::max(a, b); ++v) visit(static_cast<float>(v));
    };
    // A vertical line is handled apart, as it has no finite slope.
    if (start.x == end.x) {
        walk(start.y, end.y, [&](float y) { add(start.x, y); });
        return;
    }
    const float slope = GetSlope(start, end);
    // Steps along the longer axis, so that no row or column is skipped. From (0,0) to (2,4) the
    // slope is 2: y runs from 0 to 4, x is 0, 0.5, 1, 1.5 and 2, and without an offset the columns
    // are 0, 0, 1, 2 and 2.
    if (std::abs(slope) > 1) {
        walk(start.y, end.y, [&](float y) { add(start.x + (y - start.y) / slope, y); });
    } else {
        walk(start.x, end.x, [&](float x) { add(x, start.y + slope * (x - start.x)); });
    }
}

float GridInfo::GetSlope(Vector2 from, Vector2 to) {
    // Equal x values return the constant instead of dividing by zero.
    return from.x == to.x ? c_slopeIsInfinite : (to.y - from.y) / (to.x - from.x);
}

void GridInfo::SetNewPotantialAtomRect(Piece::RectInt& rectangle, Int2 cell) {
    rectangle = {cell.x, cell.y, 1, 1};
}

void GridInfo::AddCandidate(std::vector<Piece::RectInt>& rectangles, std::vector<int>& ids,
                            const Piece::RectInt& rectangle, int id) {
    rectangles.push_back(rectangle);
    ids.push_back(id);
}

}  // namespace Varkel
