/*
 * Treats a grid as a map from cells to decoration ids and checks the trip both ways: atoms, which
 * are rectangles of one id, are spread over cells, and cells are packed back into rectangles. The
 * helpers turn grids into sorted lists and atoms into short strings, so a whole result is compared
 * at once. Further tests edit single cells, rectangles and lines, where rounding decides which
 * cell is hit.
 */
#include <gmock/gmock.h>

#include "visuals/tiles/grid_info.h"

namespace Varkel {
namespace {

using Cell = GridInfo::Int2;

Piece::Atom AtomOf(int x, int y, int width, int height, int id) {
    return {{x, y, width, height}, id};
}

std::vector<std::pair<Cell, int>> CellsOf(const GridInfo& grid) {
    std::vector<std::pair<Cell, int>> cells;
    for (const auto& [cell, atom] : grid.Data) cells.emplace_back(cell, atom.decorID);
    // Sorted by cell, row before column, so the expected lists do not depend on the map's own
    // order.
    std::ranges::sort(cells);
    return cells;
}

std::string Describe(const std::vector<Piece::Atom>& atoms) {
    std::string text;
    for (const Piece::Atom& atom : atoms) {
        const Piece::RectInt& r = atom.rectangle;
        text += fmt::format("[{},{} {}x{} #{}]", r.XMin(), r.YMin(), r.XMax() - r.XMin(), r.YMax() - r.YMin(),
                            atom.decorationID);
    }
    return text;
}

TEST(TileGrid, ExpandsAtomsWithTheLaterWinningAndListsEveryId) {
    GridInfo grid;
    // The first two atoms overlap at (1, 0), where the later id 2 wins. A negative size reaches
    // back from the corner: -1 by -1 at (0, 3) covers the one cell (-1, 2).
    const std::vector<Piece::Atom> atoms{AtomOf(0, 0, 2, 1, 5), AtomOf(1, 0, 2, 1, 2), AtomOf(0, 3, -1, -1, 2)};
    grid.Init(atoms);
    EXPECT_THAT(CellsOf(grid), testing::ElementsAre(std::pair{Cell{0, 0}, 5}, std::pair{Cell{1, 0}, 2},
                                                    std::pair{Cell{2, 0}, 2}, std::pair{Cell{-1, 2}, 2}));
    EXPECT_THAT(grid.GetExistingIndexes(), testing::ElementsAre(2, 5));
    grid.Init({});
    EXPECT_EQ(grid.Data.Count(), 4) << "Init keeps what is there";
    grid.Clear();
    EXPECT_TRUE(grid.Data.Empty());
    EXPECT_TRUE(grid.GetExistingIndexes().empty());
    EXPECT_TRUE(grid.GetOptimizedAtoms().empty());
}

TEST(TileGrid, CompactsIntoRectanglesOfOneIdWhateverTheOrderOfTheCells) {
    struct Case {
        std::vector<std::pair<Cell, int>> cells;
        std::string atoms;
    };
    // A rectangle grows along its row first and then over rows: the L shape of the second case
    // gives 2x1 plus 1x1, not 1x2 plus 1x1. In the last case id 2 blocks the row, so the rectangle
    // grows over rows instead.
    const std::vector<Case> cases{
        {{{{2, 1}, 0}, {{0, 0}, 0}, {{1, 1}, 0}, {{2, 0}, 0}, {{0, 1}, 0}, {{1, 0}, 0}}, "[0,0 3x2 #0]"},
        {{{{0, 0}, 1}, {{1, 0}, 1}, {{0, 1}, 1}}, "[0,0 2x1 #1][0,1 1x1 #1]"},
        {{{{0, 0}, 1}, {{1, 0}, 1}, {{0, 1}, 3}, {{1, 1}, 3}}, "[0,0 2x1 #1][0,1 2x1 #3]"},
        {{{{0, 0}, 1}, {{1, 0}, 2}, {{0, 1}, 1}}, "[0,0 1x2 #1][1,0 1x1 #2]"},
    };
    for (const Case& test : cases) {
        GridInfo grid;
        for (const auto& [cell, id] : test.cells) grid.AddToGrid(cell, id);
        const std::vector<Piece::Atom> atoms = grid.GetOptimizedAtoms();
        EXPECT_EQ(Describe(atoms), test.atoms);
        GridInfo again;
        again.Init(atoms);
        EXPECT_EQ(CellsOf(again), CellsOf(grid)) << "the atoms cover exactly the cells";
    }
}

TEST(TileGrid, EditsCellsRectanglesAndLines) {
    GridInfo grid;
    // The offset is taken off before rounding: 1.4 - 1 and 2.6 give cell (0, 3), the same cell the
    // next lines address.
    EXPECT_TRUE(grid.AddToGrid(1.4f, 2.6f, 7, {1, 0, 0}));
    EXPECT_TRUE(grid.AddToGrid(Cell{0, 3}, 7));
    EXPECT_FALSE(grid.AddToGrid(Cell{0, 3}, 8)) << "another id is replaced";
    EXPECT_EQ(grid.Data.At({0, 3}).decorID, 8);
    grid.Delete(0.5f, 3, kZero);  // 0.5 rounds to 0
    EXPECT_EQ(grid.Data.Count(), 0);

    grid.InsertRectangle(1, {0, 0}, {4, 0}, kZero);
    EXPECT_EQ(grid.Data.Count(), 0) << "corners on one row fill nothing";
    // The corners come in falling order here, and both are included: x 0 to 2 by y 0 to 1 is 6
    // cells.
    grid.InsertRectangle(1, {2, 1}, {0, 0}, kZero);
    EXPECT_EQ(grid.Data.Count(), 6);
    grid.DeleteRectangle({0, 0}, {1, 1}, kZero);
    EXPECT_THAT(CellsOf(grid), testing::ElementsAre(std::pair{Cell{2, 0}, 1}, std::pair{Cell{2, 1}, 1}));

    GridInfo line;
    // One cell for each column: y is x / 4, and the 0.5 at column 2 rounds to 0 as above.
    line.InsertLine(4, {0, 0}, {4, 1}, kZero);
    EXPECT_THAT(CellsOf(line),
                testing::ElementsAre(std::pair{Cell{0, 0}, 4}, std::pair{Cell{1, 0}, 4}, std::pair{Cell{2, 0}, 4},
                                     std::pair{Cell{3, 1}, 4}, std::pair{Cell{4, 1}, 4}));
    GridInfo steep;
    // Steeper than 45 degrees, so it steps by rows to leave no gaps: x is y / 3, giving 0, 0, 1,
    // 1.
    steep.InsertLine(4, {0, 0}, {1, 3}, kZero);
    steep.InsertLine(4, {5, 2}, {5, 0}, kZero);
    EXPECT_THAT(CellsOf(steep),
                testing::ElementsAre(std::pair{Cell{0, 0}, 4}, std::pair{Cell{5, 0}, 4}, std::pair{Cell{0, 1}, 4},
                                     std::pair{Cell{5, 1}, 4}, std::pair{Cell{1, 2}, 4}, std::pair{Cell{5, 2}, 4},
                                     std::pair{Cell{1, 3}, 4}));
    EXPECT_EQ(GridInfo::GetSlope({1, 0}, {1, 5}), GridInfo::c_slopeIsInfinite);
}

TEST(TileGrid, CellsOrderByRowThenColumn) {
    EXPECT_LT((Cell{5, 0}), (Cell{0, 1}));
    const Cell same{1, 2};
    EXPECT_EQ((Cell{1, 2}).CompareTo(&same), 0);
    EXPECT_THROW((Cell{}).CompareTo(nullptr), ArgumentError);
    EXPECT_EQ(GridInfo::Int2Hash()({1, 2}), static_cast<size_t>(1 + (2 << 16)));
}

}  // namespace
}  // namespace Varkel
