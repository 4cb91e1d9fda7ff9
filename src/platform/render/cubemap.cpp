/*
 * Produces the six faces of a sky, from given pictures or from a three-colour gradient, and checks
 * the fields that content supplies.
 */
#include "platform/render/cubemap.h"

#include "platform/assets/content_reader.h"

namespace Varkel {

VARKEL_FIELDS(Cubemap, top, horizon, bottom, faces);

Bitmap Cubemap::Face(int side) const {
    if (!faces.empty()) {
        Bitmap picture = faces.at(side)->ToBitmap();
        picture.FlipRows();
        return picture;
    }

    constexpr int kSize = 32;
    Bitmap face(kSize, kSize);
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            const Vector2 across = (Vector2(column, row) + 0.5f) * (2.f / kSize) - 1.f;
            // The sine of the direction's elevation: 1 straight up, 0 level with the eye. At 0 the
            // curve below gives 1, pure `horizon`; at 0.5 it gives 0.125, mostly `top`.
            const float height = (side == 2 ? 1 : side == 3 ? -1 : -across.y) / Length(ToVector3(across, 1));
            // The same curve as the sky shader's.
            const float nearHorizon = std::pow(1 - std::abs(height), 3.f);
            face.At(column, row) = ToColor32(Lerp(height > 0 ? top : bottom, horizon, nearHorizon));
        }
    }
    return face;
}

void Cubemap::ReadContent(const Json& json, ContentReader& reader) {
    reader.ReadFields(json, *this);
    if (!json.Find("bottom")) bottom = horizon;
    // Nulls must be gone before `fits` dereferences the faces.
    if (!std::ranges::all_of(faces, &Ref<Texture>::Get)) faces.clear();  // The missing one has been reported.
    const auto fits = [&](const Ref<Texture>& face) { return face->Size() == Vector2Int(faces[0]->Width()); };
    if (!faces.empty() && (faces.size() != kFaces || !std::ranges::all_of(faces, fits))) {
        json.At("faces").Fail("expected six squares of one size");
    }
}

}  // namespace Varkel
