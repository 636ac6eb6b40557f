# SPDX-License-Identifier: MIT
# Installs the build in BUILD_DIR into OUTPUT as the package's build does
# (under /usr) and checks that the program and its desktop integration are
# there, where the desktop looks for them.
file(REMOVE_RECURSE ${OUTPUT})
set(ENV{DESTDIR} ${OUTPUT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
    RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${status}):\n${log}")
endif()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${OUTPUT} ${OUTPUT}/*)
list(SORT installed)
set(expected
    usr/games/quolmar
    usr/share/applications/${APP_ID}.desktop
    usr/share/icons/hicolor/128x128/apps/${APP_ID}.png
    usr/share/icons/hicolor/16x16/apps/${APP_ID}.png
    usr/share/icons/hicolor/24x24/apps/${APP_ID}.png
    usr/share/icons/hicolor/256x256/apps/${APP_ID}.png
    usr/share/icons/hicolor/32x32/apps/${APP_ID}.png
    usr/share/icons/hicolor/48x48/apps/${APP_ID}.png
    usr/share/icons/hicolor/64x64/apps/${APP_ID}.png
    usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    usr/share/man/man6/quolmar.6
    usr/share/metainfo/${APP_ID}.metainfo.xml)
if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " installed "${installed}")
    message(FATAL_ERROR "the install holds:\n  ${installed}")
endif()
message(STATUS "installed ${OUTPUT}")
