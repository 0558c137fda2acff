# Warnings go on the project's own targets through these interface targets,
# never on the whole tree, so third-party code (whose headers come in as
# SYSTEM) is not held to them. Every project target links
# blastmaze_strict_warnings PRIVATE.
add_library(blastmaze_warnings INTERFACE)
target_compile_options(blastmaze_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(BLASTMAZE_WERROR)
  target_compile_options(blastmaze_warnings INTERFACE -Werror)
endif()

add_library(blastmaze_strict_warnings INTERFACE)
target_compile_options(blastmaze_strict_warnings INTERFACE -Wshadow -Wnon-virtual-dtor -Wold-style-cast)
target_link_libraries(blastmaze_strict_warnings INTERFACE blastmaze_warnings)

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
