# Qt breaks a Thai line between the words that libthai finds with its dictionary, which parts some of the game's
# compounds. The game's dictionary is a copy of the system's with the words of strings/th/unbroken_words.txt added.
find_file(TALDRIS_THAI_DICTIONARY thbrk.tri PATHS /usr/local/share/libthai /usr/share/libthai REQUIRED)
find_program(TALDRIS_TRIETOOL trietool REQUIRED)

set(dictionary ${TALDRIS_ASSETS}/line_breaks/thbrk.tri)
set(thai_words ${CMAKE_CURRENT_SOURCE_DIR}/strings/th/unbroken_words.txt)
cmake_path(GET dictionary PARENT_PATH dictionary_folder)
add_custom_command(OUTPUT ${dictionary} DEPENDS ${TALDRIS_THAI_DICTIONARY} ${thai_words} VERBATIM
                   COMMENT "Adding the Thai compounds to the line breaker's dictionary"
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${dictionary_folder}
                   COMMAND ${CMAKE_COMMAND} -E copy ${TALDRIS_THAI_DICTIONARY} ${dictionary}
                   COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8
                           ${TALDRIS_TRIETOOL} --path ${dictionary_folder} thbrk add-list --encoding UTF-8 ${thai_words})
add_custom_target(line_breaks DEPENDS ${dictionary})
add_dependencies(assets line_breaks)

# Qt may end a Chinese line between any two characters, a Vietnamese one between the syllables of a word, which
# Vietnamese writes apart, and an Arabic one inside an idiom of two words ("بشق الأنفس", barely). The game holds the
# words of each such language's unbroken_words.txt together when it draws
# them (presentation/display_text.h), from a copy beside the dictionary.
foreach(code zh-Hans zh-Hant vi ar)
    set(words ${CMAKE_CURRENT_SOURCE_DIR}/strings/${code}/unbroken_words.txt)
    set(copy ${dictionary_folder}/${code}.txt)
    add_custom_command(OUTPUT ${copy} DEPENDS ${words} VERBATIM COMMENT "Copying the ${code} words kept whole"
                       COMMAND ${CMAKE_COMMAND} -E copy ${words} ${copy})
    list(APPEND listed_words ${copy})
endforeach()
add_custom_target(listed_line_breaks DEPENDS ${listed_words})
add_dependencies(assets listed_line_breaks)

# A Chinese line keeps the other words of the game's own texts whole too, as ICU's dictionary finds them when the
# game is built: the table of a language's words is a few kilobytes, where the dictionary would take more than a
# megabyte of the game's memory (presentation/display_text.h).
add_executable(chinese_words ${CMAKE_SOURCE_DIR}/tools/chinese_words.cpp)
target_link_libraries(chinese_words PRIVATE PkgConfig::Icu pugixml::static)
foreach(code zh-Hans zh-Hant)
    file(GLOB texts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/strings/${code}/*.xml)
    set(table ${dictionary_folder}/${code}-words.txt)
    add_custom_command(OUTPUT ${table} DEPENDS chinese_words ${texts} VERBATIM
                       COMMENT "Finding the words of the ${code} texts"
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${dictionary_folder}
                       COMMAND chinese_words ${table} ${texts})
    list(APPEND word_tables ${table})
endforeach()
add_custom_target(chinese_word_tables DEPENDS ${word_tables})
add_dependencies(assets chinese_word_tables)
