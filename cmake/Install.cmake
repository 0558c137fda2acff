# `cmake --install` lays the game out as a Linux desktop expects: the
# executable in bin/, its content in share/blastmaze/ (where the executable
# looks for it), the menu entry, icons and AppStream metadata under share/,
# and the copyright with the fonts' licence under share/doc/blastmaze/.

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

# The copyright file carries the fonts' licence verbatim, taken from the
# content so it is always the one assetgen placed beside the fonts.
set(BLASTMAZE_FONT_LICENCE "${BLASTMAZE_CONTENT_DIR}/fonts/LICENSE-DejaVu.txt")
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
add_custom_target(desktop_docs ALL
  DEPENDS "${BLASTMAZE_DESKTOP_BUILD}/copyright" "${BLASTMAZE_DESKTOP_BUILD}/changelog.gz")

install(TARGETS blastmaze RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${BLASTMAZE_CONTENT_DIR}/" DESTINATION "${BLASTMAZE_INSTALL_CONTENT_DIR}"
  PATTERN ".*" EXCLUDE)
install(DIRECTORY "${BLASTMAZE_ICON_DIR}/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
install(FILES "${BLASTMAZE_DESKTOP_SOURCE}/blastmaze.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications" RENAME "${BLASTMAZE_APP_ID}.desktop")
install(FILES "${BLASTMAZE_DESKTOP_BUILD}/${BLASTMAZE_APP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${BLASTMAZE_DESKTOP_BUILD}/copyright" "${BLASTMAZE_DESKTOP_BUILD}/changelog.gz"
  DESTINATION "${BLASTMAZE_DOC_DIR}")
