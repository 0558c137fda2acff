# The browser build (scripts/web configures it with emcmake): the engine with
# its web backend, the game, the web platform part and the page. The content
# comes ready-made from a native build's content folder, since the content
# tools run on the build machine, not in the browser.
set(BLASTMAZE_WEB_CONTENT "" CACHE PATH "Content folder made by a native build (its build/content)")
if(NOT EXISTS "${BLASTMAZE_WEB_CONTENT}/Images/LoadingImage.jpg")
  message(FATAL_ERROR "BLASTMAZE_WEB_CONTENT must be a native build's content folder; it is '${BLASTMAZE_WEB_CONTENT}'")
endif()
set(BLASTMAZE_CONTENT_DIR "${BLASTMAZE_WEB_CONTENT}")

add_subdirectory(engine)
add_subdirectory(src)
add_subdirectory(platform/desktop)
add_subdirectory(platform/web)
add_subdirectory(web)
