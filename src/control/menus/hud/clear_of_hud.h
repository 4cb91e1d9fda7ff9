#pragma once

#include <optional>

#include "platform/scene/behaviour.h"

namespace Varkel {
class Camera;
}

namespace Varkel::Kolvark {

/// Keeps something that floats over the level, such as the name over an enemy's head or the hand's grip bar, in the
/// part of the screen that the HUD leaves free: below the strip along the top that holds the counters, above any
/// strip it is told of along the foot, and inside the sides of the window. Where it would reach past them it slides
/// across the view, as little as it must, and it comes back to its own place as soon as that is free again. While
/// what it floats over (its parent) is out of view, it stays out of view with it. Two of them that would cover each
/// other keep apart: the one of the lower rank moves up past the other, or down where there is no room above.
class ClearOfHud : public Behaviour {
    VARKEL_TYPE(ClearOfHud, Behaviour);

    /// In pixels of the 1080 x 1920 layout, which the HUD scales to fit the window.
    float top = 330;
    float sides = 16;
    float bottom = 0;
    /// Gives way to those of a higher rank, and they to none of a lower one.
    int rank = 0;

    /// What it shows on the screen now, in pixels from the bottom left: its sprites, texts and world canvases.
    std::optional<Rect> ShownRect(const Camera& camera) const;
    /// The part of a screen of that size that it keeps to.
    Rect FreeArea(Vector2 screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    /// How far up (or, below zero, down) `shown` must move to stand clear of those that outrank it, within `free`.
    float GiveWay(const Camera& camera, const Rect& shown, const Rect& free) const;

    Vector3 _rest{0};
};

}  // namespace Varkel::Kolvark
