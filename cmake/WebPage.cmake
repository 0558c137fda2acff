# Puts the page together (run by the web_page target): the program's files,
# the page's own files and the icon, into OUTPUT. The service worker's cache
# is named after a hash of everything it caches, so a new build replaces
# what an old visit kept.
foreach(variable PROGRAM PAGE ICON OUTPUT)
  if(NOT ${variable})
    message(FATAL_ERROR "WebPage.cmake needs -D${variable}=...")
  endif()
endforeach()

file(MAKE_DIRECTORY ${OUTPUT})
set(CACHED_FILES ./ index.html blastmaze-page.js manifest.webmanifest icon-512.png blastmaze.js blastmaze.wasm
  blastmaze.data)
foreach(name blastmaze.js blastmaze.wasm blastmaze.data)
  file(COPY_FILE ${PROGRAM}/${name} ${OUTPUT}/${name} ONLY_IF_DIFFERENT)
endforeach()
foreach(name index.html blastmaze-page.js manifest.webmanifest)
  file(COPY_FILE ${PAGE}/${name} ${OUTPUT}/${name} ONLY_IF_DIFFERENT)
endforeach()
file(COPY_FILE ${ICON} ${OUTPUT}/icon-512.png ONLY_IF_DIFFERENT)

set(contents "")
foreach(name IN LISTS CACHED_FILES)
  if(NOT name STREQUAL "./")
    file(SHA256 ${OUTPUT}/${name} digest)
    string(APPEND contents "${name}=${digest}\n")
  endif()
endforeach()
string(SHA256 BLASTMAZE_PAGE_VERSION "${contents}")
string(SUBSTRING ${BLASTMAZE_PAGE_VERSION} 0 16 BLASTMAZE_PAGE_VERSION)
list(TRANSFORM CACHED_FILES PREPEND "'")
list(TRANSFORM CACHED_FILES APPEND "'")
list(JOIN CACHED_FILES ", " BLASTMAZE_PAGE_FILES)
configure_file(${PAGE}/service-worker.js ${OUTPUT}/service-worker.js @ONLY)
