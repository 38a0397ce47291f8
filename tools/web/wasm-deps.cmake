# The browser build's libraries under the desktop build's target names, so the game's
# CMake links the same names on both: SDL2::SDL2, SDL2_image::SDL2_image,
# SDL2_ttf::SDL2_ttf, SDL2_mixer::SDL2_mixer, SQLite::SQLite3, nlohmann_json::nlohmann_json,
# CLI11::CLI11, fmt::fmt and spdlog::spdlog.
#
# Include from an emcmake configure with AEROLANE_WEB_PREFIX set to the folder
# tools/web/build-libs.sh prints.

if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "wasm-deps.cmake is for emcmake builds")
endif()
if(NOT AEROLANE_WEB_PREFIX OR NOT EXISTS "${AEROLANE_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "AEROLANE_WEB_PREFIX must name a finished tools/web/build-libs.sh prefix "
                      "(got '${AEROLANE_WEB_PREFIX}')")
endif()

# emcmake roots every search in its sysroot; the prefix must be a root as well.
list(PREPEND CMAKE_FIND_ROOT_PATH "${AEROLANE_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${AEROLANE_WEB_PREFIX}")

# SDL2's own config already adds SDL2::SDL2 for a static-only install; the others export
# only X::X-static.
find_package(SDL2 CONFIG REQUIRED)
foreach(lib IN ITEMS SDL2_image SDL2_ttf SDL2_mixer)
  find_package(${lib} CONFIG REQUIRED)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()

add_library(SQLite::SQLite3 INTERFACE IMPORTED)
target_include_directories(SQLite::SQLite3 INTERFACE "${AEROLANE_WEB_PREFIX}/include")
target_link_libraries(SQLite::SQLite3 INTERFACE "${AEROLANE_WEB_PREFIX}/lib/libsqlite3.a")

# Header-only libraries, through the prefix's folder of symlinks into /usr/include.
set(_aerolane_header_only "${AEROLANE_WEB_PREFIX}/header-only")
foreach(target IN ITEMS nlohmann_json::nlohmann_json CLI11::CLI11 fmt::fmt spdlog::spdlog)
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} INTERFACE "${_aerolane_header_only}")
endforeach()
# There is no wasm libfmt: its implementation comes in through the headers. Debian's
# spdlog has no bundled fmt (its tweakme.h sets SPDLOG_FMT_EXTERNAL) and, with
# SPDLOG_COMPILED_LIB left undefined, is header-only too.
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
target_link_libraries(spdlog::spdlog INTERFACE fmt::fmt)
