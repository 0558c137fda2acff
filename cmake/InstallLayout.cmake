# Where `cmake --install` puts the game under the prefix, settled before the
# targets are defined because the executable carries the way from its own
# folder to its content.
include(GNUInstallDirs)
set(BLASTMAZE_INSTALL_CONTENT_DIR "${CMAKE_INSTALL_DATADIR}/blastmaze")
# Debian files a game's executable under /usr/games, so the package puts it
# there; a plain install uses bin/ (cmake/Install.cmake).
set(BLASTMAZE_DEBIAN_GAMES_DIR games)

# The content as reached from the executable's folder: relative, so an
# installed tree still works when moved as a whole (the package builder
# installs under a staging folder first). It must be the same from bin/ and
# from games/, as one executable serves both.
cmake_path(ABSOLUTE_PATH BLASTMAZE_INSTALL_CONTENT_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
  OUTPUT_VARIABLE installed_content)
file(RELATIVE_PATH BLASTMAZE_CONTENT_FROM_EXECUTABLE "${CMAKE_INSTALL_FULL_BINDIR}" "${installed_content}")
file(RELATIVE_PATH content_from_games "${CMAKE_INSTALL_PREFIX}/${BLASTMAZE_DEBIAN_GAMES_DIR}" "${installed_content}")
if(NOT BLASTMAZE_CONTENT_FROM_EXECUTABLE STREQUAL content_from_games)
  message(FATAL_ERROR "the package's executable in ${BLASTMAZE_DEBIAN_GAMES_DIR}/ would not find its content "
    "from there: keep CMAKE_INSTALL_BINDIR one folder below the prefix")
endif()
