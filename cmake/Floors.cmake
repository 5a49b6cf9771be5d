# Headers that nearly every file needs, parsed once.
set(QUENBY_COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional>
    <span> <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp>
    <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)

add_library(quenby_base INTERFACE)
target_include_directories(quenby_base INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(quenby_base INTERFACE fmt::fmt Threads::Threads)
set(QUENBY_TOP_FLOOR quenby_base)

# quenby_floor(NAME FOLDERS ... [LIBRARIES ...]) makes the library quenby_NAME on top of the floor declared before it.
function(quenby_floor name)
    cmake_parse_arguments(FLOOR "" "" "FOLDERS;LIBRARIES" ${ARGN})
    list(TRANSFORM FLOOR_FOLDERS REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${FLOOR_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(quenby_${name} STATIC ${sources})
    target_link_libraries(quenby_${name} PUBLIC ${QUENBY_TOP_FLOOR} PRIVATE ${FLOOR_LIBRARIES})
    target_precompile_headers(quenby_${name} PRIVATE ${QUENBY_COMMON_HEADERS})
    set(QUENBY_TOP_FLOOR quenby_${name} PARENT_SCOPE)
endfunction()
