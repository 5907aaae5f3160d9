# Makes the target NAME, which builds the folder CONTENT into bin/NAME. Further arguments are pairs of a key and a
# file from outside the content.
function(tuskwatch_pack name content)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${content}/*.json ${content}/*.svg ${content}/*.ogg)
    # The list changes when a file is removed, which no time stamp would show.
    set(listing ${PROJECT_BINARY_DIR}/${name}.sources)
    file(CONFIGURE OUTPUT ${listing} CONTENT "${sources}")

    set(output ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name})
    add_custom_command(
        OUTPUT ${output}/catalogue.json
        # The SVG library keeps its caches until exit.
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:tuskwatch-pack> ${content} ${output} ${PROJECT_BINARY_DIR}/${name}.cache ${ARGN}
        DEPENDS tuskwatch-pack ${sources} ${listing}
        COMMENT "Packing and checking ${name}"
        VERBATIM)
    add_custom_target(${name} ALL DEPENDS ${output}/catalogue.json)
endfunction()
