# pugixml and SQLite for the browser build, compiled from the Debian source
# packages scripts/web fetches into BLASTMAZE_WEB_SOURCES (pugixml/ is the
# unpacked pugixml package, sqlite3/ holds the SQLite amalgamation made from
# the sqlite3 package). They take the names their Debian packages give them,
# so the engine links them the same way in either build.
set(BLASTMAZE_WEB_SOURCES "" CACHE PATH "Folder of the pugixml and SQLite sources for the browser build")
if(NOT EXISTS "${BLASTMAZE_WEB_SOURCES}/pugixml/src/pugixml.cpp" OR
   NOT EXISTS "${BLASTMAZE_WEB_SOURCES}/sqlite3/sqlite3.c")
  message(FATAL_ERROR "BLASTMAZE_WEB_SOURCES must hold pugixml/src/pugixml.cpp and sqlite3/sqlite3.c "
                      "(scripts/web fetches them); it is '${BLASTMAZE_WEB_SOURCES}'")
endif()

add_library(blastmaze_web_pugixml STATIC "${BLASTMAZE_WEB_SOURCES}/pugixml/src/pugixml.cpp")
target_include_directories(blastmaze_web_pugixml SYSTEM PUBLIC "${BLASTMAZE_WEB_SOURCES}/pugixml/src")
target_compile_options(blastmaze_web_pugixml PRIVATE -w)
add_library(pugixml::pugixml ALIAS blastmaze_web_pugixml)

# One thread, no extensions to load; the page's file system has no locks or
# shared memory for a write-ahead log, so the store keeps a rollback journal.
add_library(blastmaze_web_sqlite STATIC "${BLASTMAZE_WEB_SOURCES}/sqlite3/sqlite3.c")
target_include_directories(blastmaze_web_sqlite SYSTEM PUBLIC "${BLASTMAZE_WEB_SOURCES}/sqlite3")
target_compile_definitions(blastmaze_web_sqlite PRIVATE
  SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION SQLITE_OMIT_WAL SQLITE_DEFAULT_MEMSTATUS=0)
target_compile_options(blastmaze_web_sqlite PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS blastmaze_web_sqlite)
