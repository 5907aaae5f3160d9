# The library headers that nearly every file uses, compiled once.
set(TUSKWATCH_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <span> <stdexcept>
    <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)

# Makes a static library of each folder of src/, linked to the one before it, and fails the build when a file
# includes a later folder. main.cpp belongs to no library.
function(tuskwatch_layers)
    set(below fmt::fmt glm::glm)
    set(all_files)
    foreach(layer IN LISTS ARGN)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS src/${layer}/*.cpp src/${layer}/*.h)
        list(APPEND all_files ${files})
        list(FILTER files INCLUDE REGEX "\\.cpp$")
        list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
        if(NOT files)
            add_library(${layer} INTERFACE)
            target_link_libraries(${layer} INTERFACE ${below})
        else()
            add_library(${layer} STATIC ${files})
            target_link_libraries(${layer} PUBLIC ${below})
            target_include_directories(${layer} PUBLIC ${PROJECT_SOURCE_DIR}/src)
            if(header_owner)
                target_precompile_headers(${layer} REUSE_FROM ${header_owner})
            else()
                target_precompile_headers(${layer} PRIVATE ${TUSKWATCH_COMMON_HEADERS})
            endif()
            # The engine's flags differ by those of its libraries, so the game's folders share the next one's.
            if(NOT header_owner AND NOT layer STREQUAL engine)
                set(header_owner ${layer})
            endif()
        endif()
        set(below ${layer})
    endforeach()

    list(JOIN ARGN "," order)
    add_custom_command(
        OUTPUT layers.checked
        COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}/src -DORDER=${order} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
        COMMAND ${CMAKE_COMMAND} -E touch layers.checked
        DEPENDS ${all_files} cmake/CheckLayers.cmake
        COMMENT "Checking what each folder includes")
    add_custom_target(check_layers ALL DEPENDS layers.checked)
endfunction()
