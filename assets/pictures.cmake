include(${CMAKE_CURRENT_LIST_DIR}/media.cmake)

file(GLOB drawings CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/drawings/*.svg)
set(artwork ${drawings} ${CMAKE_CURRENT_LIST_DIR}/package-lock.json ${CMAKE_SOURCE_DIR}/tools/artwork.py)

taldris_media_step(pictures ${artwork})
