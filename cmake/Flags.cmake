# Warnings go on the project's own targets through these interface targets,
# never on the whole tree, so third-party code (whose headers come in as
# SYSTEM) is not held to them. Every project target links one of them
# PRIVATE: blastmaze_strict_warnings, or blastmaze_game_warnings for src/ and
# the game's tests.
add_library(blastmaze_warnings INTERFACE)
target_compile_options(blastmaze_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(BLASTMAZE_WERROR)
  target_compile_options(blastmaze_warnings INTERFACE -Werror)
endif()

add_library(blastmaze_strict_warnings INTERFACE)
target_compile_options(blastmaze_strict_warnings INTERFACE -Wshadow -Wnon-virtual-dtor -Wold-style-cast)
target_link_libraries(blastmaze_strict_warnings INTERFACE blastmaze_warnings)

# src/ and the game's tests are held to the strict set once the game layer
# they are rebuilding builds clean under it; until then this switch is off.
option(BLASTMAZE_STRICT_GAME_WARNINGS "Hold src/ and the game's tests to the strict warnings too" OFF)
add_library(blastmaze_game_warnings INTERFACE)
if(BLASTMAZE_STRICT_GAME_WARNINGS)
  target_link_libraries(blastmaze_game_warnings INTERFACE blastmaze_strict_warnings)
else()
  target_link_libraries(blastmaze_game_warnings INTERFACE blastmaze_warnings)
endif()

if(BLASTMAZE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz targets link libFuzzer themselves; everything they call is built
# with its coverage hooks and the sanitizers so a fault shows where it is.
if(BLASTMAZE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()
