# aerolane_web_page(<target> OUTPUT_DIR <dir> [EXPORTS <function>...]): makes an emcmake
# executable the page's program: <dir>/aerolane.{js,wasm,data} next to the page shell of web/
# and the service worker listing every file. The data package holds tools/web/stage-assets.py's
# folder at the root of the virtual file system (/assets/..., the font where the game looks
# for it).
#
# The C++ side's half of the page contract is in web/README.md.

set(_aerolane_web_tools "${CMAKE_CURRENT_LIST_DIR}")
get_filename_component(_aerolane_repo "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)

find_program(AEROLANE_SYSTEM_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
find_program(AEROLANE_FILE_PACKAGER NAMES file_packager.py
  PATHS "${EMSCRIPTEN_ROOT_PATH}/tools" /usr/share/emscripten/tools NO_DEFAULT_PATH REQUIRED)

function(aerolane_web_page target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT_DIR" "EXPORTS")
  # The page calls main and the automation's request; a program names what else it offers.
  set(exports _main _aerolane_request ${arg_EXPORTS})
  list(JOIN exports "," exports)
  set(stage "${CMAKE_CURRENT_BINARY_DIR}/web-stage")
  # What the menu never needs (the flights' enemies, map, effects and music, the pilots'
  # portraits, the other planes' pictures): a second package, loaded behind the menu; and the
  # menu's music, a package of its own loaded first behind it.
  set(later "${CMAKE_CURRENT_BINARY_DIR}/web-stage-later")
  # The sprites with words drawn in: a package for each language, the player's loaded before
  # the menu and the other's behind it.
  set(languages zh en)
  set(language_args)
  set(language_contents)
  foreach(language IN LISTS languages)
    list(APPEND language_args --language "${language}=${CMAKE_CURRENT_BINARY_DIR}/web-stage-${language}")
    list(APPEND language_contents "${CMAKE_CURRENT_BINARY_DIR}/web-stage-${language}.contents")
  endforeach()
  if(NOT TARGET aerolane_web_stage)
    add_custom_target(aerolane_web_stage
      COMMAND "${AEROLANE_SYSTEM_PYTHON}" "${_aerolane_web_tools}/stage-assets.py" --out "${stage}"
              --later "${later}" --music "${CMAKE_CURRENT_BINARY_DIR}/web-stage-music" ${language_args}
      BYPRODUCTS "${stage}.contents" "${later}.contents"
                 "${CMAKE_CURRENT_BINARY_DIR}/web-stage-music.contents" ${language_contents}
      COMMENT "Staging the page's assets"
      VERBATIM)
  endif()
  add_dependencies(${target} aerolane_web_stage)

  # Only the functions the page calls stay exported; the library functions the runtime
  # needs at run time (audio resuming on a touch, SDL's callbacks into wasm) must be
  # named, as Emscripten drops what no C code references.
  set(funcs "${CMAKE_CURRENT_BINARY_DIR}/aerolane-library-funcs.json")
  file(WRITE "${funcs}" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")

  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME aerolane
    SUFFIX ".js"
    RUNTIME_OUTPUT_DIRECTORY "${arg_OUTPUT_DIR}"
    LINK_DEPENDS "${stage}.contents")
  target_compile_options(${target} PRIVATE -fexceptions)
  target_link_options(${target} PRIVATE
    -fexceptions
    -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=web
    -sEXPORTED_FUNCTIONS=${exports}
    -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,FS
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${funcs}"
    -lidbfs.js
    "SHELL:--preload-file ${stage}@/")

  # The shell and the worker's file list follow both the program and web/'s files. The
  # page's scripts go into index.html itself (inline-scripts.py), not beside it.
  set(scripts texts.js shell.js loader.js automation.js update.js)
  set(shell index.html manifest.webmanifest ${scripts})
  list(TRANSFORM shell PREPEND "${_aerolane_repo}/web/")
  set(stale_scripts)
  foreach(script IN LISTS scripts)
    foreach(suffix "" .br .gz)
      list(APPEND stale_scripts "${arg_OUTPUT_DIR}/${script}${suffix}")
    endforeach()
  endforeach()
  file(GLOB icons "${_aerolane_repo}/web/icons/*.png")
  # The packages the page loads beside the program's own, each a data file and the script that
  # unpacks it.
  set(packages later music ${languages})
  set(package_files)
  set(downloads aerolane.js aerolane.wasm aerolane.data)
  foreach(package IN LISTS packages)
    set(out "${arg_OUTPUT_DIR}/aerolane-${package}")
    add_custom_command(OUTPUT "${out}.data" "${out}.js"
      COMMAND "${AEROLANE_SYSTEM_PYTHON}" "${AEROLANE_FILE_PACKAGER}"
              "${out}.data" --preload "${CMAKE_CURRENT_BINARY_DIR}/web-stage-${package}@/"
              "--js-output=${out}.js"
      DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/web-stage-${package}.contents" aerolane_web_stage
      COMMENT "Packing the package aerolane-${package}"
      VERBATIM)
    list(APPEND package_files "${out}.data" "${out}.js")
    list(APPEND downloads aerolane-${package}.js aerolane-${package}.data)
  endforeach()
  add_custom_command(OUTPUT "${arg_OUTPUT_DIR}/sw.js"
    COMMAND ${CMAKE_COMMAND} -E copy "${_aerolane_repo}/web/manifest.webmanifest" "${arg_OUTPUT_DIR}/"
    # An older build's copies beside the page would otherwise be listed and cached as well.
    COMMAND ${CMAKE_COMMAND} -E rm -f ${stale_scripts}
    COMMAND "${AEROLANE_SYSTEM_PYTHON}" "${_aerolane_web_tools}/inline-scripts.py" "${arg_OUTPUT_DIR}"
    COMMAND ${CMAKE_COMMAND} -E copy_directory "${_aerolane_repo}/web/icons" "${arg_OUTPUT_DIR}/icons"
    # The downloads compressed first, as the page learns their sizes; then the rest.
    COMMAND "${AEROLANE_SYSTEM_PYTHON}" "${_aerolane_web_tools}/compress.py" "${arg_OUTPUT_DIR}"
            ${downloads}
    COMMAND "${AEROLANE_SYSTEM_PYTHON}" "${_aerolane_web_tools}/make-sw-manifest.py" "${arg_OUTPUT_DIR}"
    COMMAND "${AEROLANE_SYSTEM_PYTHON}" "${_aerolane_web_tools}/compress.py" "${arg_OUTPUT_DIR}"
    DEPENDS ${target} ${shell} ${icons} "${_aerolane_repo}/web/sw.js"
            ${package_files}
            "${_aerolane_web_tools}/make-sw-manifest.py" "${_aerolane_web_tools}/compress.py"
            "${_aerolane_web_tools}/inline-scripts.py"
    COMMENT "Writing the page and its service worker into ${arg_OUTPUT_DIR}"
    VERBATIM)
  add_custom_target(${target}_page ALL DEPENDS "${arg_OUTPUT_DIR}/sw.js")
endfunction()
