include_guard()

# A step that runs tools/build_<name>.py whenever a manifest in assets/<name>/ or one of the further inputs changes.
# The tool itself renders in parallel, and only what its cache lacks.
function(taldris_media_step name)
    set(tool ${CMAKE_SOURCE_DIR}/tools/build_${name}.py)
    set(stamp ${CMAKE_BINARY_DIR}/stamps/${name})
    file(GLOB manifests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/${name}/*.tsv)
    # Removing an input must run the step too.
    file(CONFIGURE OUTPUT ${stamp}.inputs CONTENT "${manifests};${ARGN}")
    add_custom_command(OUTPUT ${stamp} COMMENT "Making the ${name}"
                       DEPENDS ${tool} ${CMAKE_SOURCE_DIR}/tools/media.py ${stamp}.inputs ${manifests} ${ARGN}
                       COMMAND Python3::Interpreter -B ${tool} ${CMAKE_SOURCE_DIR}/assets ${TALDRIS_ASSETS}
                       COMMAND ${CMAKE_COMMAND} -E touch ${stamp})
    add_custom_target(${name} DEPENDS ${stamp})
    add_dependencies(assets ${name})
endfunction()
