# `cmake --install` lays the game out as a Linux desktop expects: the
# executable in bin/ (games/ in the Debian package), its content in
# share/blastmaze/ (where the executable looks for it), the menu entry, icons
# and AppStream metadata under share/, the copyright with the fonts' licence
# under share/doc/blastmaze/ and the manual page under share/man/.

# The desktop knows the game by this reverse-domain name: the menu entry and
# the metadata are filed under it. The default is under the reserved .invalid
# domain, as the notice URL's is, until the game has a domain of its own.
set(BLASTMAZE_APP_ID "invalid.blastmaze.Blastmaze" CACHE STRING
  "Reverse-domain application id of the menu entry and the AppStream metadata")
if(NOT BLASTMAZE_APP_ID MATCHES "^[a-z][a-z0-9]*(\\.[A-Za-z_][A-Za-z0-9_]*)+$")
  message(FATAL_ERROR "BLASTMAZE_APP_ID must be a reverse-domain name such as org.example.Game, not '${BLASTMAZE_APP_ID}'")
endif()
# Software centres fetch the screenshots the metadata names from here; the
# names are the ones `scripts/package` writes them under.
set(BLASTMAZE_SCREENSHOT_URL "https://blastmaze.invalid/screenshots/" CACHE STRING
  "https folder URL the AppStream screenshots are published under")
if(NOT BLASTMAZE_SCREENSHOT_URL MATCHES "^https://[^/?#\\\\ ]+/([^?#\\\\ ]*/)?$")
  message(FATAL_ERROR "BLASTMAZE_SCREENSHOT_URL must be an https folder URL ending in /, not '${BLASTMAZE_SCREENSHOT_URL}'")
endif()

set(BLASTMAZE_DESKTOP_SOURCE "${PROJECT_SOURCE_DIR}/content/desktop")
set(BLASTMAZE_DESKTOP_BUILD "${CMAKE_BINARY_DIR}/desktop")
set(BLASTMAZE_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/blastmaze")

configure_file("${BLASTMAZE_DESKTOP_SOURCE}/metainfo.xml.in"
  "${BLASTMAZE_DESKTOP_BUILD}/${BLASTMAZE_APP_ID}.metainfo.xml" @ONLY)
configure_file("${BLASTMAZE_DESKTOP_SOURCE}/copyright.in" "${BLASTMAZE_DESKTOP_BUILD}/copyright-head" @ONLY)

# The copyright file carries the fonts' licences verbatim, taken from the
# content so it is always the one assetgen placed beside the fonts.
set(BLASTMAZE_FONT_LICENCE "${BLASTMAZE_CONTENT_DIR}/fonts/LICENSES.txt")
add_custom_command(
  OUTPUT "${BLASTMAZE_DESKTOP_BUILD}/copyright"
  COMMAND ${CMAKE_COMMAND} -E cat "${BLASTMAZE_DESKTOP_BUILD}/copyright-head" "${BLASTMAZE_FONT_LICENCE}"
    > "${BLASTMAZE_DESKTOP_BUILD}/copyright"
  DEPENDS "${BLASTMAZE_DESKTOP_BUILD}/copyright-head" content_assets
  COMMENT "Writing the copyright file with the fonts' licence")
# Debian wants the changelog of a package that is its own upstream gzipped
# at the highest level and without a time stamp, so every build is the same.
add_custom_command(
  OUTPUT "${BLASTMAZE_DESKTOP_BUILD}/changelog.gz"
  COMMAND gzip -9 -n -c "${BLASTMAZE_DESKTOP_SOURCE}/changelog" > "${BLASTMAZE_DESKTOP_BUILD}/changelog.gz"
  DEPENDS "${BLASTMAZE_DESKTOP_SOURCE}/changelog"
  COMMENT "Compressing the changelog")
# The manual page is the executable's own --help, so it never falls behind
# the options.
find_program(HELP2MAN_PROGRAM help2man REQUIRED)
add_custom_command(
  OUTPUT "${BLASTMAZE_DESKTOP_BUILD}/blastmaze.6.gz"
  COMMAND "${HELP2MAN_PROGRAM}" --no-info --section 6 --version-string "${PROJECT_VERSION}"
    --name "lay bombs, find the key and leave the maze through its door"
    --include "${BLASTMAZE_DESKTOP_SOURCE}/blastmaze.h2m" --output "${BLASTMAZE_DESKTOP_BUILD}/blastmaze.6"
    "$<TARGET_FILE:blastmaze>"
  COMMAND gzip -9 -n -f "${BLASTMAZE_DESKTOP_BUILD}/blastmaze.6"
  DEPENDS blastmaze "${BLASTMAZE_DESKTOP_SOURCE}/blastmaze.h2m"
  COMMENT "Writing the manual page from blastmaze --help")
add_custom_target(desktop_docs ALL
  DEPENDS "${BLASTMAZE_DESKTOP_BUILD}/copyright" "${BLASTMAZE_DESKTOP_BUILD}/changelog.gz"
    "${BLASTMAZE_DESKTOP_BUILD}/blastmaze.6.gz")

# The package takes the executable from a component of its own, in the
# folder Debian files games in; a plain install leaves that one out.
install(TARGETS blastmaze RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT executable)
install(TARGETS blastmaze RUNTIME DESTINATION "${BLASTMAZE_DEBIAN_GAMES_DIR}" COMPONENT debian_executable
  EXCLUDE_FROM_ALL)

install(DIRECTORY "${BLASTMAZE_CONTENT_DIR}/" DESTINATION "${BLASTMAZE_INSTALL_CONTENT_DIR}" COMPONENT game
  PATTERN ".*" EXCLUDE)
install(DIRECTORY "${BLASTMAZE_ICON_DIR}/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons" COMPONENT game)
install(FILES "${BLASTMAZE_DESKTOP_SOURCE}/blastmaze.desktop" COMPONENT game
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications" RENAME "${BLASTMAZE_APP_ID}.desktop")
install(FILES "${BLASTMAZE_DESKTOP_BUILD}/${BLASTMAZE_APP_ID}.metainfo.xml" COMPONENT game
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${BLASTMAZE_DESKTOP_BUILD}/copyright" "${BLASTMAZE_DESKTOP_BUILD}/changelog.gz" COMPONENT game
  DESTINATION "${BLASTMAZE_DOC_DIR}")
install(FILES "${BLASTMAZE_DESKTOP_BUILD}/blastmaze.6.gz" COMPONENT game DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
