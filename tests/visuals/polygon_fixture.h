/*
 * Builds the outlines and the ready-made visualizer that the polygon tests draw with. The free
 * functions turn points into polygons of a known winding, and TestVisualizer gives each of the
 * twelve sprite lists its own cell of one atlas. Its constructor sets no material on the
 * visualizer, so a test calls Use before it draws.
 */
#pragma once

#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "visuals/polygons/polygon_visualizer.h"

namespace Varkel {

inline Polygon Outline(std::vector<Vector2> points, float height = 0) {
    Polygon polygon;
    for (Vector2 point : points) polygon.corners.emplace_back(point);
    polygon.height = height;
    return polygon;
}

/// Clockwise with y up.
inline Polygon Rectangle(Vector2 min, Vector2 max, float height = 0) {
    // From (0, 0) and (2, 2) this gives (0, 0), (0, 2), (2, 2), (2, 0); tests rely on this order
    // when they index vertices.
    return Outline({min, {min.x, max.y}, max, {max.x, min.y}}, height);
}

// Works on its own copy, so the caller's polygon keeps its winding. The start moves too: the old
// last corner comes first.
inline Polygon Reversed(Polygon polygon) {
    std::ranges::reverse(polygon.corners);
    return polygon;
}

/// A visualizer whose sprites are all one unit square, with the pivot in the middle, cut from a 400 x 400 atlas.
struct TestVisualizer {
    TestVisualizer() {
        atlas.Own(edge);
        atlas.Own(fill);
        atlas.Own(wall);
        atlas.Own(visualizer);
        edge.texture = atlas;
        fill.texture = New<Texture>(100, 100);
        // Twice as wide as high; the expected wall coordinates depend on this ratio.
        wall.texture = New<Texture>(64, 32);
        Fill(visualizer.topEdgeSprites, 0);
        Fill(visualizer.leftEdgeSprites, 1);
        Fill(visualizer.rightEdgeSprites, 2);
        Fill(visualizer.bottomEdgeSprites, 3);
        Fill(visualizer.topLeftCornerSprites, 4);
        Fill(visualizer.topRightCornerSprites, 5);
        Fill(visualizer.bottomLeftCornerSprites, 6);
        Fill(visualizer.bottomRightCornerSprites, 7);
        Fill(visualizer.topInnerLeftCornerSprites, 8);
        Fill(visualizer.topInnerRightCornerSprites, 9);
        Fill(visualizer.bottomInnerLeftCornerSprites, 10);
        Fill(visualizer.bottomInnerRightCornerSprites, 11);
        visualizer.globalScale = 1;
    }

    /// One sprite from cell `index` of a 4 x 4 grid.
    Sprite& MakeSprite(int index, Vector2 size = {100, 100}) {
        // The remainder picks the column and the whole-number quotient the row, so index 5 starts
        // at (100, 100) and index 11 at (300, 200). Indices 0 to 15 stay inside the atlas.
        auto& sprite = NewOwned<Sprite>(
            atlas, atlas, Rect{float(index % 4 * 100), float(index / 4 * 100), size.x, size.y}, Vector2(0.5f));
        return sprite;
    }

    void Fill(std::vector<Ref<Sprite>>& list, int index) { list = {MakeSprite(index)}; }

    /// Only what the test names.
    void Use(bool withFill, bool withWall, bool withEdge) {
        // A null material leaves that part out of the drawing.
        visualizer.fillMaterial = withFill ? &fill : nullptr;
        visualizer.wallMaterial = withWall ? &wall : nullptr;
        visualizer.edgeMaterial = withEdge ? &edge : nullptr;
    }

    Texture& atlas = New<Texture>(400, 400);
    Material& edge = New<Material>();
    Material& fill = New<Material>();
    Material& wall = New<Material>();
    PolygonVisualizer& visualizer = New<PolygonVisualizer>();
};

}  // namespace Varkel
