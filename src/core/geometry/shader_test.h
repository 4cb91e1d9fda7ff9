#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {

class ComputeShader;
class Renderer;
class RenderTexture;

/// Tries out a compute program: its kernel "CSMain" fills the image "Result" each frame, and `renderer` shows that.
class ShaderTest : public Behaviour {
    VARKEL_TYPE(ShaderTest, Behaviour);

    Ref<ComputeShader> shader;
    /// Only whole blocks of 8 by 8 pixels are filled.
    Vector2Int textureSize{0};
    Ref<Renderer> renderer;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<RenderTexture> _renderTexture;
    int _mainFunction = 0;
};

}  // namespace Varkel
