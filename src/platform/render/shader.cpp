/*
 * Finds shaders by path or by shading, and maps the one built-in sprite name to its shading.
 */
#include "platform/render/shader.h"

#include <cctype>

#include "platform/assets/assets.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(Shader, shading);

Shader* Shader::Find(std::string_view name) {
    return name == "Sprites/Default" ? &Of(Shading::Sprite) : Assets::TryLoad<Shader>(name);
}

Shader& Shader::Of(Shading shading) {
    std::string name = EnumName(shading);
    // Only the first letter is lowered: "Lit" loads "shaders/lit".
    name[0] = static_cast<char>(std::tolower(name[0]));
    return Assets::Load<Shader>("shaders/" + name);
}

}  // namespace Varkel
