#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/math.h"
#include "platform/render/bitmap.h"

namespace Varkel {

/// What to photograph, and how. The viewer's --help explains each.
struct Shoot {
    std::string subject;
    Vector2Int size{540, 960};
    float seconds = 0;
    std::vector<std::string> states;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    bool keepScripts = false;
    bool playParticles = false;
    bool noFloor = false;

    float yaw = 25;
    float pitch = 25;
    float zoom = 1;
    std::string focus;
    std::optional<Vector3> camera;
    std::optional<Vector3> target;

    int turns = 1;
    int frames = 1;
};

/// Stages the subject in the running engine, which has a window, and returns its pictures side by side.
Bitmap Photograph(const Shoot& shoot);

}  // namespace Varkel
