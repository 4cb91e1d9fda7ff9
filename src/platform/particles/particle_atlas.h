#pragma once

#include <vector>

#include "platform/math/color.h"

namespace Varkel {

/// The built-in looks of a particle. All are white or grey, to be tinted.
enum class ParticlePicture { Soft, Dot, Puff, Star, Sparkle, Square, Ring, Drop, Coin, Shard, Heart, Bubble };

/// One image holding every `ParticlePicture`, so that unlike effects can share a draw call.
namespace ParticleAtlas {

inline constexpr int kCellsAcross = 4;
inline constexpr int kCellSize = 96;
inline constexpr int kSize = kCellsAcross * kCellSize;

/// `kSize` squared pixels, bottom row first.
std::vector<Color32> Paint();

/// Texture coordinates of a picture's bottom left corner; it spans 1 / `kCellsAcross` each way.
Vector2 Origin(ParticlePicture picture);

}  // namespace ParticleAtlas
}  // namespace Varkel
