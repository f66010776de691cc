include(${CMAKE_CURRENT_LIST_DIR}/media.cmake)

taldris_media_step(sounds)
