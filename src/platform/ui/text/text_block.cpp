/*
 * Lays out a text, caches the result and paints it as layers of glyphs. `Arrange` rebuilds a cache
 * only when the text, font or options differ from those it was made with. `PaintIn` gets its
 * layout and origin through `BoundsIn`, then paints the shadow, outline, face and sprites in that
 * order, from back to front. Measuring has caches of its own, so it does not push out the layout
 * being shown.
 */
#include "platform/ui/text/text_block.h"

#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/ui/draw/canvas_painter.h"
#include "platform/ui/text/font.h"
#include "platform/ui/text/font_library.h"

namespace Varkel {
namespace {

// In ems.
constexpr float kBoldWeight = 0.02f;
constexpr float kShadowDrop = 0.06f;
constexpr float kShadowSoftness = 0.045f;
constexpr float kOutlineDrop = 0.045f;
// The spread counts on both sides of the outline: 2 * 14 / 56 is 0.5 em.
constexpr float kFieldRange = 2.f * GlyphField::kSpread / GlyphField::kTexelsPerEm;

/// One pass over all the glyphs. Lengths are in ems.
struct GlyphPass {
    Color color;
    float weight = 0;
    float drop = 0;
    float softness = 0;
    bool isFace = false;  ///< Takes the colours of the tags.
};

void PaintGlyphs(CanvasPainter& painter, const Font& font, const TextLayout& layout, Vector2 origin, GlyphPass pass) {
    if (pass.color.a <= 0) return;
    FontLibrary& library = Engine::Get<FontLibrary>();
    std::vector<CanvasVertex> vertices;
    for (const auto& [symbol, pen, em] : layout.symbols) {
        if (!symbol.sprite.empty()) continue;
        const FontLibrary::Glyph& glyph = library.GetGlyph(font, symbol.character);
        // A tag replaces the colour but not the opacity, so tagged text fades along with the rest.
        const Color color = pass.isFace && symbol.color ? symbol.color->WithAlpha(pass.color.a) : pass.color;
        const auto corners = Corners(glyph.quad);
        const auto uvs = Corners(glyph.uv);
        for (size_t i = 0; i < corners.size(); ++i) {
            // The drop is taken off before scaling by `em`, so smaller symbols get a smaller drop.
            vertices.push_back({.position = ToVector3(origin + pen + (corners[i] - Vector2(0, pass.drop)) * em),
                                .uv = uvs[i],
                                .local = corners[i],
                                .color = color.ToVector4(),
                                .shape = {kFieldRange, 0, pass.weight + (symbol.bold ? kBoldWeight : 0), 0},
                                .style = {CanvasVertex::kGlyph, pass.softness, 0}});
        }
    }
    painter.Polygons(vertices, 4, nullptr);
}

void PaintSprites(CanvasPainter& painter, const Font& font, const TextLayout& layout, Vector2 origin, float alpha) {
    for (const auto& [symbol, pen, em] : layout.symbols) {
        const Sprite* sprite = symbol.sprite.empty() ? nullptr : Engine::Get<FontLibrary>().FindSprite(symbol.sprite);
        if (!sprite) continue;
        const float side = TextLayout::kSpriteSize * em;
        // Centres the picture on half the capital height. With a capital height of 0.7 and an em
        // of 10, the side is 11 and the corner lies 2 below the baseline.
        const Vector2 corner = origin + pen + Vector2(0, (font.CapHeight() * em - side) / 2);
        painter.Box({.rect = {corner.x, corner.y, side, side},
                     .top = symbol.color.value_or(kWhite).WithAlpha(alpha),
                     .picture = sprite->texture.Get(),
                     .uv = sprite->UvRect()});
    }
}

}  // namespace

Vector2 TextBlock::Measure(float width) const {
    // The two caches let a caller ask for the unlimited and the wrapped size in turn without a new
    // layout each time. A height of 0 means no limit.
    return Arrange(width == TextLayout::kUnlimited ? _unwrapped : _wrapped, {width, 0}, false).size;
}

Rect TextBlock::BoundsIn(const Rect& box) const {
    const Vector2 size = Arrange(_shown, box.Size(), fit).size;
    // The space left over is shared out by the alignment: with a share of 0.5, a block 60 wide in
    // a box of 100 starts 20 from the edge.
    const Vector2 corner = box.Min() + (box.Size() - size) * ToShares(align);
    return Rect::FromMinMax(corner, corner + size);
}

void TextBlock::PaintIn(CanvasPainter& painter, const Rect& box, Color color) const {
    // This must come first, as it brings `_shown` up to date for all that follows.
    const Vector2 origin = BoundsIn(box).Min();
    if (!_shown.font) return;
    const auto paint = [&](const GlyphPass& pass) { PaintGlyphs(painter, *_shown.font, _shown.layout, origin, pass); };

    const bool outlined = outline > 0;
    // Without an outline, the shadow strengthens with the brightness of the text: 0.55 gives 0,
    // 0.675 gives half and 0.8 gives 1.
    const float lightness = outlined ? 1 : InverseLerp(0.55f, 0.8f, color.ToHsv().z);
    paint({.color = outlineColor.WithAlpha(shadow * lightness * color.a),
           .weight = weight + outline,
           .drop = kShadowDrop + (outlined ? kOutlineDrop : 0),
           .softness = kShadowSoftness});
    if (outlined) {
        // A second outline a little lower makes the letters look thick. It is left out of a fade, where it would show.
        const Color rim = outlineColor.WithAlpha(outlineColor.a * color.a);
        // The tint counts as well, so a fade of the whole canvas also drops this pass.
        if (rim.a * painter.state.tint.a >= 1) paint({.color = rim, .weight = weight + outline, .drop = kOutlineDrop});
        paint({.color = rim, .weight = weight + outline});
    }
    // The face goes over the outline, which is filled and would otherwise cover it.
    paint({.color = color, .weight = weight, .isFace = true});
    PaintSprites(painter, *_shown.font, _shown.layout, origin, color.a);
}

const TextLayout& TextBlock::Arrange(Cache& cache, Vector2 room, bool mayShrink) const {
    // Zero or less becomes infinity, so that wrapping and fitting have nothing to run into.
    const auto limit = [](float length) { return length > 0 ? length : TextLayout::kUnlimited; };
    const TextLayout::Options options{.fontSize = fontSize,
                                      .room = {limit(room.x), limit(room.y)},
                                      .wrap = wrap,
                                      .fit = mayShrink,
                                      .alignment = ToShares(align).x,
                                      .lineSpacing = lineSpacing};
    const Font* face = Engine::Get<FontLibrary>().Find(font);
    if (face && (cache.font != face || cache.text != text || cache.rich != rich || cache.options != options)) {
        cache = {text, face, rich, options,
                 TextLayout::Arrange(*face, rich ? ParseRichText(text) : ParsePlainText(text), options)};
    }
    return cache.layout;
}

}  // namespace Varkel
