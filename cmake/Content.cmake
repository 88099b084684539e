# The content root the runtime reads: build/content. Always brought up to date; the script
# redoes only what changed and removes its outputs whose source is gone (its list of them is
# build/content.files).
add_custom_target(content ALL
  COMMAND ${CMAKE_SOURCE_DIR}/tools/content/build.sh ${CMAKE_SOURCE_DIR}/content ${HEXPOP_CONTENT_DIR}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Building content"
  USES_TERMINAL)
