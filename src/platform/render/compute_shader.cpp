/*
 * Loads compute programs from text and runs their kernels. The constructor only collects the
 * announced kernels; each is compiled when first dispatched, as a program of its own made from the
 * whole source. Buffers and images are kept per kernel and plain values per shader, and `Bind`
 * matches them by name to what the compiled program lists. Errors in binding end in `Dispatch`,
 * which logs them and retires the kernel.
 */
#include "platform/render/compute_shader.h"

#include <sstream>

#include "platform/assets/assets.h"
#include "platform/base/log.h"
#include "platform/reflect/describe.h"
#include "platform/render/gl/device.h"
#include "platform/render/graphics.h"
#include "platform/render/texture.h"

namespace Varkel {
namespace {

const AssetImporter kCompute(".compute", [](const std::string& text) -> Asset& { return New<ComputeShader>(text); });

/// A uniform or a buffer block that a program uses.
struct Slot {
    std::string name;
    GLint type = 0;
    /// A uniform's location or a block's binding.
    GLint place = 0;
};

// Asks the linked program what it uses, so that `Bind` visits only those names and not everything
// that was ever set.
std::vector<Slot> SlotsOf(GLuint program, GLenum interface) {
    GLint count = 0;
    glGetProgramInterfaceiv(program, interface, GL_ACTIVE_RESOURCES, &count);
    std::vector<Slot> slots(count);
    for (GLint i = 0; i < count; ++i) {
        // OpenGL cuts a longer name to fit and still terminates it.
        char name[128] = "";
        glGetProgramResourceName(program, interface, i, sizeof name, nullptr, name);
        slots[i].name = name;
        const auto query = [&](GLenum property, GLint& value) {
            glGetProgramResourceiv(program, interface, i, 1, &property, 1, nullptr, &value);
        };
        // Uniforms are set by location, whereas a block is reached through the binding point that
        // its buffer is attached to.
        query(interface == GL_UNIFORM ? GL_LOCATION : GL_BUFFER_BINDING, slots[i].place);
        if (interface == GL_UNIFORM) query(GL_TYPE, slots[i].type);
    }
    return slots;
}

void SetUniform(const Slot& slot, const Matrix4& value) {
    if (slot.type != GL_FLOAT_MAT4) throw ArgumentError(slot.name + " is not a matrix");
    glUniformMatrix4fv(slot.place, 1, GL_FALSE, &value[0].x);
}

// Passes the address of the first component, and the uniform's type decides how many follow: a
// `vec2` takes x and y and ignores the rest.
void SetUniform(const Slot& slot, Vector4 value) {
    switch (slot.type) {
        case GL_FLOAT: return glUniform1fv(slot.place, 1, &value.x);
        case GL_FLOAT_VEC2: return glUniform2fv(slot.place, 1, &value.x);
        case GL_FLOAT_VEC3: return glUniform3fv(slot.place, 1, &value.x);
        case GL_FLOAT_VEC4: return glUniform4fv(slot.place, 1, &value.x);
        default: throw ArgumentError(slot.name + " is not a float or a vector");
    }
}

void SetUniform(const Slot& slot, int value) {
    switch (slot.type) {
        case GL_BOOL:
        case GL_INT: return glUniform1i(slot.place, value);
        case GL_UNSIGNED_INT: return glUniform1ui(slot.place, value);
        // An integer may also be given to a float or vector uniform. It is copied into every
        // component, so 3 fills a `vec3` with (3, 3, 3); other types throw there.
        default: return SetUniform(slot, Vector4(value));
    }
}

}  // namespace

struct ComputeShader::Compiled {
    Compiled(std::string_view name, std::string_view source) : program(name, source) {}

    // Must stay ahead of the two lists: members are initialised in order of declaration, and both
    // lists query the program.
    Gl::Program program;
    std::vector<Slot> uniforms = SlotsOf(program.Name(), GL_UNIFORM);
    std::vector<Slot> blocks = SlotsOf(program.Name(), GL_SHADER_STORAGE_BLOCK);
};

VARKEL_DESCRIBE(ComputeShader) {}

ComputeShader::ComputeShader(std::string source) : _source(std::move(source)) {
    constexpr std::string_view kAnnouncement = "#pragma kernel ";
    std::istringstream lines(_source);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kAnnouncement)) continue;
        Kernel& kernel = _kernels.emplace_back();
        std::istringstream words(line.substr(kAnnouncement.size()));
        if (!(words >> kernel.name >> kernel.groupSize.x >> kernel.groupSize.y >> kernel.groupSize.z)) {
            throw FormatError(fmt::format("\"{}\" needs a name and three sizes", line));
        }
    }
}

// The index is the kernel's place in the order of announcement, and is what the setters and
// `Dispatch` take. Of two kernels with one name, the first is found.
int ComputeShader::FindKernel(std::string_view name) const {
    const auto found = std::ranges::find(_kernels, name, &Kernel::name);
    if (found == _kernels.end()) throw ArgumentError(fmt::format("\"{}\" has no kernel \"{}\".", Name(), name));
    return static_cast<int>(found - _kernels.begin());
}

ComputeShader::Kernel& ComputeShader::KernelAt(int index) {
    if (index < 0 || index >= std::ssize(_kernels)) throw ArgumentOutOfRangeError("There is no such kernel.");
    return _kernels[index];
}

void ComputeShader::SetBuffer(int kernel, PropertyId block, const ComputeBuffer& buffer) {
    // The stored copy shares the caller's array, so later writes through either are seen by both,
    // and the array lives as long as the kernel holds it.
    KernelAt(kernel).buffers.insert_or_assign(block.id, buffer);
}

void ComputeShader::SetTexture(int kernel, PropertyId image, RenderTexture& texture) {
    KernelAt(kernel).images[image.id] = texture;
}

void ComputeShader::Dispatch(int index, int groupsX, int groupsY, int groupsZ) {
    Gl::Device* device = Engine::Get<Graphics>().GetDevice();
    if (IsDestroyed()) return;
    Kernel& kernel = KernelAt(index);
    // `KernelAt` has already run, so a bad index throws even where there is no device. A missing
    // device or an empty group count simply does nothing.
    if (!device || kernel.isBroken || groupsX < 1 || groupsY < 1 || groupsZ < 1) return;
    try {
        Bind(kernel, *device);
    } catch (const Error& error) {
        // Later dispatches return early because of this, so a kernel that is run every frame logs
        // its error once instead of each time.
        kernel.isBroken = true;
        return Log::Error("The kernel \"{}\" of \"{}\" cannot run: {}", kernel.name, Name(), error.what());
    }
    glDispatchCompute(groupsX, groupsY, groupsZ);
    // Makes what the kernel wrote visible to the commands that follow, such as another kernel, a
    // draw or a read of the buffer.
    glMemoryBarrier(GL_ALL_BARRIER_BITS);
}

void ComputeShader::Bind(Kernel& kernel, Gl::Device& device) {
    if (!kernel.compiled) {
        const Vector3Int size = kernel.groupSize;
        kernel.compiled = std::make_shared<Compiled>(
            "it", fmt::format("layout(local_size_x = {}, local_size_y = {}, local_size_z = {}) in;\n#line 1\n{}\n"
                              "void main() {{ {}(); }}\n",
                              size.x, size.y, size.z, _source, kernel.name));
    }
    const Compiled& compiled = *kernel.compiled;
    compiled.program.Use();

    for (const Slot& block : compiled.blocks) {
        // Drivers differ in whether they list a block that the kernel never touches, so a missing one is no fault.
        const auto buffer = kernel.buffers.find(PropertyToId(block.name));
        // `Resident` moves the array to the graphics processor if it is not there yet. Without a
        // buffer, 0 clears the binding point, so the kernel does not see one left by an earlier
        // program.
        glBindBufferBase(GL_SHADER_STORAGE_BUFFER, block.place,
                         buffer != kernel.buffers.end() ? buffer->second.Resident().Name() : 0);
    }
    for (const Slot& uniform : compiled.uniforms) {
        const int id = PropertyToId(uniform.name);
        if (uniform.type == GL_IMAGE_2D) {
            const RenderTexture* texture = kernel.images[id].Get();
            if (!texture) throw ArgumentError(uniform.name + " has no texture");
            GLint unit = 0;
            // An image uniform's value is the number of the unit it reads from, so the unit is
            // asked of the program and the texture is bound there.
            glGetUniformiv(compiled.program.Name(), uniform.place, &unit);
            glBindImageTexture(unit, device.CopyOf(*texture).texture.Name(), 0, GL_FALSE, 0, GL_READ_WRITE,
                               texture->Format() == TextureFormat::RgbaFloat ? GL_RGBA32F : GL_RGBA8);
        } else if (const auto value = _values.find(id); value != _values.end()) {
            // The type held picks the `SetUniform` overload, and a mismatch with the declared
            // uniform throws. Uniforms that were never given a value are left as the program has
            // them.
            std::visit([&](const auto& held) { SetUniform(uniform, held); }, value->second);
        }
    }
}

void ComputeShader::OnCloned(const Asset& original) {
    const auto& shader = static_cast<const ComputeShader&>(original);
    _source = shader._source;
    // Only names and group sizes are taken over. The clone's kernels start without buffers, images
    // or a compiled program, so each compiles anew on its first dispatch. The loop appends, so it
    // relies on the clone having no kernels yet.
    for (const Kernel& kernel : shader._kernels) _kernels.push_back({kernel.name, kernel.groupSize});
}

}  // namespace Varkel
