#pragma once

#include <map>

#include "platform/assets/asset.h"
#include "platform/render/compute_buffer.h"
#include "platform/render/material_properties.h"

namespace Varkel {

class RenderTexture;

namespace Gl {
class Device;
class Program;
}  // namespace Gl

/// A GLSL file ending in ".compute" whose kernels are functions, each announced with its group size:
/// `#pragma kernel Name 8 8 1`. `Clone` it for values of your own.
class ComputeShader : public Asset {
    VARKEL_TYPE(ComputeShader, Asset);

public:
    ComputeShader() = default;
    /// Throws `FormatError` for a malformed announcement. The GLSL is compiled when it first runs.
    explicit ComputeShader(std::string source);

    /// Throws `ArgumentError` for an unknown name.
    int FindKernel(std::string_view name) const;

    /// Uniforms, for all kernels.
    void SetInt(PropertyId uniform, int value) { _values[uniform.id] = value; }
    void SetFloat(PropertyId uniform, float value) { SetVector(uniform, Vector4(value)); }
    void SetVector(PropertyId uniform, Vector4 value) { _values[uniform.id] = value; }
    void SetMatrix(PropertyId uniform, const Matrix4& value) { _values[uniform.id] = value; }

    /// By the name of a buffer block or of an image. The GLSL gives each its own `binding`.
    void SetBuffer(int kernel, PropertyId block, const ComputeBuffer& buffer);
    void SetTexture(int kernel, PropertyId image, RenderTexture& texture);

    /// Runs so many groups, after all earlier dispatches. Without a window it does nothing.
    void Dispatch(int kernel, int groupsX, int groupsY = 1, int groupsZ = 1);

protected:
    void OnCloned(const Asset& original) override;
    void Dispose() override { _kernels.clear(); }

private:
    using UniformValue = std::variant<int, Vector4, Matrix4>;
    struct Compiled;

    struct Kernel {
        std::string name;
        Vector3Int groupSize{1};
        std::map<int, ComputeBuffer> buffers;
        std::map<int, Ref<RenderTexture>> images;
        std::shared_ptr<Compiled> compiled;
        /// Its fault has been reported.
        bool isBroken = false;
    };

    Kernel& KernelAt(int index);
    void Bind(Kernel& kernel, Gl::Device& device);

    std::string _source;
    std::vector<Kernel> _kernels;
    std::map<int, UniformValue> _values;
};

}  // namespace Varkel
