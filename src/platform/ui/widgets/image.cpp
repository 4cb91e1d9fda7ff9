/*
 * Paints an image in layers, from a sprite or from plain colours. Paint settles the rectangle,
 * then how a partial fill is made: a straight fill of a plain box may become a smaller box, while
 * other fills paint the whole shape once for each convex region and let cuts trim it. Each layer
 * gets the same cuts, so shadow and highlight end where the face does. Later layers cover earlier
 * ones, so their order matters.
 */
#include "platform/ui/widgets/image.h"

#include "platform/assets/template_loader.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/draw/canvas_painter.h"
#include "platform/ui/layout/rect_transform.h"

namespace Varkel {

namespace {

const TemplateShorthand kImageKey("image", "Image");
const TemplateShorthand kIconKey("icon", "Image", "sprite");

constexpr Color kShadowColor{0.07f, 0.11f, 0.22f, 0.3f};

/// Keeps the lip from tinting the smoothed sides of the face above it.
constexpr float kLipTuck = 1;

using Cuts = std::vector<HalfPlane>;

/// The same colour in shadow: darker, stronger and a little cooler, which looks richer than adding black.
Color Deepened(Color color, float amount) {
    const Vector3 hsv = color.ToHsv();
    const Color dark = Color::FromHsv(hsv.x, Clamp01(hsv.y * 1.5f), hsv.z) * Color{0.55f, 0.54f, 0.68f, 1};
    return Lerp(color, dark.WithAlpha(color.a), amount);
}

/// The same colour in sunlight: brighter before it is paler.
Color Lightened(Color color, float amount) {
    const Vector3 hsv = color.ToHsv();
    return Lerp(color, Color::FromHsv(hsv.x, hsv.y * 0.65f, 1).WithAlpha(color.a), amount);
}

// The smaller ratio decides, so both sides fit: proportions of 50 by 50 in 200 by 100 give ratios
// 4 and 2, hence a centred 100 by 100.
Rect FitWithin(const Rect& rect, Vector2 proportions) {
    const Vector2 ratios = rect.Size() / proportions;
    const Vector2 half = proportions * std::min(ratios.x, ratios.y) / 2.f;
    return Rect::FromMinMax(rect.Center() - half, rect.Center() + half);
}

/// The share of a rectangle that a straight fill has reached.
Rect FilledPart(const Rect& rect, Image::Fill fill, float amount) {
    // An amount of 0.25 on a width of 200 leaves a rest of 150 to take off. Turning fills get the
    // whole rectangle back, which is how Paint knows to leave them to the cuts.
    const Vector2 rest = rect.Size() * (1 - amount);
    switch (fill) {
        case Image::Fill::Right: return Inset(rect, {0, 0, rest.x, 0});
        case Image::Fill::Left: return Inset(rect, {rest.x, 0, 0, 0});
        case Image::Fill::Up: return Inset(rect, {0, 0, 0, rest.y});
        case Image::Fill::Down: return Inset(rect, {0, rest.y, 0, 0});
        default: return rect;
    }
}

/// The convex regions that make up the filled part: more than half a turn takes two.
std::vector<Cuts> FilledRegions(const Rect& rect, Image::Fill fill, float amount) {
    // One empty list of cuts, not an empty result, so that the caller still paints once.
    if (amount >= 1) return {Cuts()};
    if (fill != Image::Fill::Clockwise && fill != Image::Fill::Anticlockwise) {
        const Rect part = FilledPart(rect, fill, amount);
        return {{{{1, 0}, part.x}, {{0, 1}, part.y}, {{-1, 0}, -part.XMax()}, {{0, -1}, -part.YMax()}}};
    }
    // The half of the shape that begins at this share of a turn from the top. Clockwise, 0 gives
    // the right half and 0.25 the lower half.
    const auto halfTurnFrom = [&](float turns) {
        const float sense = fill == Image::Fill::Clockwise ? 1 : -1;
        const Vector2 normal(sense * std::cos(2 * kPi * turns), -std::sin(2 * kPi * turns));
        return HalfPlane{normal, Dot(normal, rect.Center())};
    };
    // Two half turns overlap in a wedge: clockwise, 0.25 crosses the right half with the upper one
    // and leaves the top right quarter. At 0.75 the right half is whole and the second region is
    // the lower left quarter.
    if (amount <= 0.5f) return {{halfTurnFrom(0), halfTurnFrom(amount - 0.5f)}};
    return {{halfTurnFrom(0)}, {halfTurnFrom(0.5f), halfTurnFrom(amount - 0.5f)}};
}

/// Where the three slices along an axis begin and end. Borders shrink together when there is no room for them.
std::array<float, 4> SliceEdges(const Rect& rect, Vector4 borders, int axis) {
    // Borders of 30 and 30 in a width of 40 scale by 2/3, so the edges are 0, 20, 20 and 40.
    // Without borders on this axis the division gives infinity and the scale stays 1.
    const float scale = std::min(1.f, rect.Size()[axis] / (borders[axis] + borders[axis + 2]));
    const float min = rect.Min()[axis];
    const float max = rect.Max()[axis];
    return {min, min + borders[axis] * scale, max - borders[axis + 2] * scale, max};
}

// Splits the rectangle and the uv area at matching edges, so corners keep their size where there
// is room and the middle stretches. Borders are in sprite pixels and need converting for uv.
// Neither the bottom colour nor the radius is passed on.
void PaintSliced(CanvasPainter& painter, const CanvasBox& whole, const Sprite& sprite, const Cuts& cuts) {
    const Vector2 uvPerPixel = whole.uv.Size() / sprite.rect.Size();
    const Vector4 uvBorders = sprite.border * Vector4(uvPerPixel, uvPerPixel);
    const auto xs = SliceEdges(whole.rect, sprite.border, kHorizontal);
    const auto ys = SliceEdges(whole.rect, sprite.border, kVertical);
    const auto us = SliceEdges(whole.uv, uvBorders, kHorizontal);
    const auto vs = SliceEdges(whole.uv, uvBorders, kVertical);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.Box({.rect = Rect::FromMinMax({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}),
                         .top = whole.top,
                         .picture = whole.picture,
                         .uv = Rect::FromMinMax({us[x], vs[y]}, {us[x + 1], vs[y + 1]})},
                        cuts);
        }
    }
}

void PaintSprite(CanvasPainter& painter, const Image& image, const Rect& rect, const Cuts& cuts) {
    const Sprite& sprite = *image.sprite;
    const auto paint = [&](Vector2 offset, Color top, Color bottom) {
        const CanvasBox box{.rect = Grown(rect, 0, offset),
                            .top = top,
                            .bottom = bottom,
                            .radius = image.radius,
                            .picture = sprite.texture.Get(),
                            .uv = sprite.UvRect()};
        sprite.border == Vector4(0) ? painter.Box(box, cuts) : PaintSliced(painter, box, sprite, cuts);
    };
    const Color shadow = kShadowColor.WithAlpha(kShadowColor.a * image.color.a);
    if (image.shadow > 0) paint({0, -image.shadow}, shadow, shadow);
    paint({}, image.color, image.gradient.value_or(image.color));
}

void PaintBox(CanvasPainter& painter, const Image& image, Rect rect, const Cuts& cuts) {
    // Captured by reference below, so the smaller radius set for the gloss reaches paint as well.
    float radius = std::min({image.radius, rect.width / 2, rect.height / 2});
    const auto paint = [&](const Rect& area, Color top, Color bottom, float softness = 0, float ring = 0) {
        painter.Box({area, top, bottom, radius, softness, ring}, cuts);
    };
    const Color bottom = image.gradient.value_or(image.color);

    if (image.shadow > 0) {
        const Color shadow = kShadowColor.WithAlpha(kShadowColor.a * image.color.a);
        paint(Grown(rect, 0, {0, -image.shadow * 0.7f}), shadow, shadow, image.shadow);
    }
    // At a height of 60 and a lip of 6 the side covers 0 to 54 and the face 6 to 60, which leaves
    // 6 showing. Changing rect lifts the border and gloss along with the face.
    if (image.lip > 0) {
        const Color side = Deepened(bottom, 0.6f);
        paint(Inset(rect, {kLipTuck, 0, kLipTuck, image.lip}), side, side);
        rect = Inset(rect, {0, image.lip, 0, 0});
    }
    paint(rect, Lightened(image.color, image.shade * 0.4f), Deepened(bottom, image.shade * 0.12f), image.blur);
    if (image.border > 0) paint(rect, image.borderColor, image.borderColor, 0, image.border);
    if (image.gloss > 0) {
        const float margin = image.border + std::min(10.f, rect.height * 0.1f);
        radius = std::max(0.f, radius - margin);
        const Color shine = kWhite.WithAlpha(image.gloss * image.color.a);
        // Fading to below zero ends the highlight part of the way down.
        paint(Grown(rect, -margin), shine, shine.WithAlpha(-shine.a * 0.4f));
    }
}

}  // namespace

VARKEL_FIELDS(Image, sprite, keepAspect, fill, fillAmount, radius, shadow, gradient, shade, lip, gloss, border,
              borderColor, blur);

void Image::Paint(CanvasPainter& painter) const {
    // Written this way round to turn away NaN as well as empty fills.
    if (!(fillAmount > 0)) return;
    Rect rect = GetRectTransform().GetRect();
    if (sprite && keepAspect && sprite->border == Vector4(0)) rect = FitWithin(rect, sprite->rect.Size());

    // A rounded bar keeps its round end, for as long as there is room for one.
    const Rect part = FilledPart(rect, fill, std::min(fillAmount, 1.f));
    // A bar of 200 by 20 with radius 10 has a diameter of 20. Filled to 0.1 it is 20 long and
    // keeps a round end; at 0.05 it is 10 long, so the whole bar is cut instead.
    const float diameter = std::min({2 * radius, rect.width, rect.height});
    if (!sprite && part != rect && std::min(part.width, part.height) >= diameter) {
        PaintBox(painter, *this, part, {});
        return;
    }
    for (const Cuts& cuts : FilledRegions(rect, fill, fillAmount)) {
        sprite ? PaintSprite(painter, *this, rect, cuts) : PaintBox(painter, *this, rect, cuts);
    }
}

}  // namespace Varkel
