# CPack makes a .deb of what cmake/Install.cmake installs, under build/package/
# (`scripts/package`). Its dependencies are the shared libraries the
# executable links, as dpkg-shlibdeps finds them, and nothing else.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME blastmaze)
set(CPACK_PACKAGE_VENDOR "the Blastmaze developers")
set(CPACK_PACKAGE_CONTACT "Blastmaze developers <developers@blastmaze.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bomb-laying maze game")
set(CPACK_PACKAGE_DESCRIPTION
  "Walk a maze of solid and breakable tiles and lay bombs whose cross-shaped
blasts break tiles, kill enemies and set off other bombs. Find the key, kill
every enemy and leave through the exit door before the clock runs out.
.
250 levels in five areas, twenty kinds of enemy and five bosses, power-ups
hidden under the tiles, a store paid in gold, and saved progress and
settings. Play with the mouse, the keyboard or a gamepad.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/package")
set(CPACK_STRIP_FILES ON)
# One package of the game and the executable where Debian files games.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game debian_executable)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
