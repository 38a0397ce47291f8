# What `cmake --install` and `cpack` ship. The layout is what the game's asset lookup expects
# (game/core/assets_dir.hpp): binaries in bin/, assets in share/aerolane beside it.

install(TARGETS aerolane-sim RUNTIME DESTINATION bin)
# The sprite sources and the generators' notes stay in the repository.
install(DIRECTORY assets/ DESTINATION share/aerolane
        PATTERN "sprites/src" EXCLUDE
        PATTERN "README.md" EXCLUDE)

if(TARGET aerolane)
  install(TARGETS aerolane RUNTIME DESTINATION bin)
  install(FILES packaging/aerolane.desktop DESTINATION share/applications)
  install(DIRECTORY packaging/icons/ DESTINATION share/icons)
endif()

set(CPACK_PACKAGE_NAME aerolane)
set(CPACK_PACKAGE_VENDOR "Aerolane")
set(CPACK_PACKAGE_CONTACT "Aerolane developers <aerolane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Vertically scrolling plane shooter")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Endless flights over five enemy lanes: drag your plane while it fires on its own,\n"
       "dodge meteors, collect pickups, and between flights buy and level planes, pilots\n"
       "and items. Includes aerolane-sim, the game without a window, for scripts and an\n"
       "autopilot.")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries' packages come from dpkg-shlibdeps; the font is opened by path, so it is
# named here (engine/sdl/text_cache.cpp).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-wqy-microhei)
include(CPack)
