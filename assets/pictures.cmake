include(${CMAKE_CURRENT_LIST_DIR}/media.cmake)

file(GLOB drawings CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/drawings/*.svg)
file(GLOB flags CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/flags/*.tsv)
set(artwork ${drawings} ${CMAKE_CURRENT_LIST_DIR}/package-lock.json ${CMAKE_SOURCE_DIR}/tools/artwork.py)

taldris_media_step(pictures ${artwork} ${flags} ${CMAKE_SOURCE_DIR}/tools/flags.py)
taldris_media_step(animations ${artwork})
