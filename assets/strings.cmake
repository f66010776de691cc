# Runs one step of build_strings.py, which lists what it read in a dependency file.
function(taldris_strings_step step folder comment)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/strings_${step}.stamp)
    add_custom_command(OUTPUT ${stamp} DEPFILE ${stamp}.d COMMENT ${comment} VERBATIM
                       COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/build_strings.py ${step}
                               ${CMAKE_CURRENT_SOURCE_DIR}/strings ${folder} ${stamp})
    add_custom_target(strings_${step} DEPENDS ${stamp})
    add_dependencies(assets strings_${step})
endfunction()

taldris_strings_step(join ${TALDRIS_ASSETS}/languages "Joining the language files")
taldris_strings_step(check ${CMAKE_SOURCE_DIR}/src "Checking the text keys")
