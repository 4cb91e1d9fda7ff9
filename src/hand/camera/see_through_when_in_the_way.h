#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {
class AMeshRenderer;
class Text3D;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Draws its object see-through while it stands between the hand and the camera that chases it, behind the hand in
/// flight or on a run's road. A tall wall or a portal that the hand turns round at would otherwise hide the hand until
/// the camera has come round to its side, and a gate that the hand runs through would fill the view as the camera
/// passes it. Station views are framed by hand, so while one of them has the camera this keeps the object solid.
class SeeThroughWhenInTheWay : public Behaviour {
    VARKEL_TYPE(SeeThroughWhenInTheWay, Behaviour);

    /// How much of the object is drawn while it is in the way, from 0 (nothing) to 1 (all of it).
    float seenAlpha = 0.3f;
    /// Seconds that it takes to turn see-through, and to turn solid again.
    float fadeSeconds = 0.15f;
    /// World units round the middle of the hand that the object must leave clear to count as out of the way.
    float handRadius = 1;

    /// Whether a camera that chases the hand has the view and the line from it to the hand passes through one of the
    /// object's meshes, or the camera is inside one.
    bool IsInTheWay();
    /// From `seenAlpha` to 1: the share of the object that is drawn now.
    float Alpha() const { return _alpha; }

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void Draw(float alpha);

    struct Part {
        Ref<AMeshRenderer> renderer;
        /// Its colour as authored.
        Color color;
    };
    /// A sign on the object, such as a gate's number, fades with it; it is not in the way by itself.
    struct Writing {
        Ref<Text3D> text;
        Color color;
        Color outline;
        float shadow = 0;
    };
    std::vector<Part> _parts;
    std::vector<Writing> _writings;
    float _alpha = 1;
};

}  // namespace Varkel::Kolvark
