#pragma once

#include <span>

#include "core/containers/exposed_list.h"
#include "platform/math/vector.h"

namespace Varkel {

/// Fills a simple polygon with clockwise triangles. Results belong to the triangulator and last until its next run.
/// They index the outline's points, followed by `ExtraPoints`.
class Triangulator {
public:
    enum class Mode {
        Simple,                      ///< Ear clipping; the outline may run either way.
        GenerateMidpoints,           ///< Cuts a clockwise outline into convex parts and fans each from its centre.
        GenerateConnectedMidpoints,  ///< The same, with a shared point in the middle of every cut.
    };

    /// A point that a cut made on the edge from `p1` to `p2`, the share `lerp` along it.
    struct ExtraEdgeDetails {
        int index = 0;
        int p1 = 0;
        int p2 = 0;
        float lerp = 0;
    };

    /// The one shared by the running game.
    static Triangulator& Instance();
    static Triangulator New() { return {}; }

    /// The outline, for the caller to fill.
    ExposedList<Vector2>& Points() { return m_points; }
    const ExposedList<Vector2>& ExtraPoints() const { return m_extraPoints; }
    const ExposedList<ExtraEdgeDetails>& ExtraEdges() const { return m_extraEdges; }

    /// Triangulates `Points` and empties it.
    const ExposedList<int>& Triangulate(Mode mode);
    /// Ear-clips `values` in place of `Points`, which it empties.
    const ExposedList<int>& Triangulate(std::span<const Vector2> values);
    /// Leaves the outline in `Points`, with the created points behind it.
    const ExposedList<int>& TriangulateDirect(Mode mode);

    /// Whether a corner of a clockwise outline is reflex, given the steps to its previous and its next point.
    static bool IsConcav(Vector2 d1_2, Vector2 d3_2) { return d1_2.y * d3_2.x > d1_2.x * d3_2.y; }
    /// Of `Points`; positive when they run anticlockwise.
    float Area() const;

private:
    class TriangulatorWithMidPoints;

    void ClearResult();
    void TriangulateBasic(std::span<const Vector2> points);
    bool Snip(std::span<const Vector2> points, int u, int v, int w) const;

    ExposedList<Vector2> m_points;
    ExposedList<Vector2> m_extraPoints;
    ExposedList<ExtraEdgeDetails> m_extraEdges;
    ExposedList<int> m_linkedList;  ///< For each point, the next one round its part of the polygon.
    ExposedList<int> m_indices;
    ExposedList<int> m_temp;  ///< The corners not yet clipped, anticlockwise.
};

}  // namespace Varkel
