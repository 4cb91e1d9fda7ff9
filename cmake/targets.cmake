# Only headers from outside the project are precompiled, so editing ours never rebuilds everything.
set(KOLVARK_PRECOMPILED
    <algorithm> <any> <array> <bit> <cmath> <cstdint> <deque> <filesystem> <functional> <limits> <map> <memory>
    <numeric> <optional> <ranges> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility>
    <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sets `out` to every source file below `folder`; a new file is picked up by the next build.
function(kolvark_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A program holding the whole game. Types register themselves, so it takes every object file, used by name or not.
function(kolvark_program name)
    add_executable(${name} ${ARGN})
    get_property(folders GLOBAL PROPERTY KOLVARK_FOLDER_TARGETS)
    target_link_libraries(${name} PRIVATE ${folders})
endfunction()
