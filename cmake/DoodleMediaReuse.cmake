# The `media` target when DOODLE_MEDIA_FROM names another build folder of
# the same source: its media are copied rather than made again. CI's
# sanitizer build takes them from the strict build: the media tool makes
# the same bytes with or without the sanitizers, and making them under the
# sanitizers costs minutes. The media tool itself is still built and tested
# here.
set(DOODLE_MEDIA_FROM_DIR ${DOODLE_MEDIA_FROM}/Doodlewise.app/Contents/Resources)
if(NOT EXISTS ${DOODLE_MEDIA_FROM_DIR}/ZLKResources)
  message(FATAL_ERROR "DOODLE_MEDIA_FROM: no media in ${DOODLE_MEDIA_FROM_DIR}; build that folder first")
endif()
add_custom_target(media ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${DOODLE_MEDIA_FROM_DIR} ${DOODLE_RESOURCES_DIR}
  COMMENT "Taking the media of ${DOODLE_MEDIA_FROM}"
  VERBATIM)
