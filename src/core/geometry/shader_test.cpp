/*
 * Creates a float texture at start, gives it to the renderer's material and has a compute kernel
 * write it each frame, so OnCreate must run before OnFrame, with shader and renderer already set.
 */
#include "core/geometry/shader_test.h"

#include "platform/base/log.h"
#include "platform/reflect/describe.h"
#include "platform/render/compute_shader.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace Varkel {
namespace {

constexpr int kGroupSize = 8;

}  // namespace

VARKEL_FIELDS(ShaderTest, shader, textureSize, renderer);

void ShaderTest::OnCreate() {
    _renderTexture = NewOwned<RenderTexture>(*this, textureSize.x, textureSize.y, TextureFormat::RgbaFloat);
    Log::Info("{}", EnumName(_renderTexture->Format()));
    _mainFunction = shader->FindKernel("CSMain");
    renderer->GetMaterial().texture = _renderTexture;
}

void ShaderTest::OnFrame() {
    // Bound anew each time, since other objects may run the same program.
    shader->SetTexture(_mainFunction, "Result", *_renderTexture);
    // The division drops the remainder: a width of 100 gives 12 groups, which cover 96 pixels.
    shader->Dispatch(_mainFunction, _renderTexture->Width() / kGroupSize, _renderTexture->Height() / kGroupSize);
}

}  // namespace Varkel
