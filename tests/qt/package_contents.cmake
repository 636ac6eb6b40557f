# SPDX-License-Identifier: MIT
# Builds the Debian package into OUTPUT with CPack (from BUILD_DIR) and checks
# that it holds the program and its desktop integration, with sound relations.
file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB -B ${OUTPUT} --config ${BUILD_DIR}/CPackConfig.cmake
    RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
file(GLOB debs ${OUTPUT}/*.deb)
list(LENGTH debs count)
if(NOT status EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack failed (${status}):\n${log}")
endif()

execute_process(COMMAND dpkg-deb --contents ${debs} OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
foreach(path IN ITEMS
        ./usr/games/quolmar
        ./usr/share/applications/${APP_ID}.desktop
        ./usr/share/metainfo/${APP_ID}.metainfo.xml
        ./usr/share/icons/hicolor/16x16/apps/${APP_ID}.png
        ./usr/share/icons/hicolor/32x32/apps/${APP_ID}.png
        ./usr/share/icons/hicolor/48x48/apps/${APP_ID}.png
        ./usr/share/icons/hicolor/256x256/apps/${APP_ID}.png
        ./usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
        ./usr/share/man/man6/quolmar.6.gz
        ./usr/share/doc/quolmar/copyright
        ./usr/share/doc/quolmar/changelog.gz)
    string(FIND "${contents}" " ${path}\n" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the package lacks ${path}:\n${contents}")
    endif()
endforeach()

foreach(field_and_pattern IN ITEMS "Depends|libqt6widgets6" "Depends|fonts-wqy-microhei" "Recommends|xdg-utils"
        "Recommends|qt6-translations-l10n" "Recommends|qt6-wayland" "Recommends|fcitx5-frontend-qt6" "Section|games" "Maintainer|@")
    string(REPLACE "|" ";" pair "${field_and_pattern}")
    list(GET pair 0 field)
    list(GET pair 1 pattern)
    execute_process(COMMAND dpkg-deb --field ${debs} ${field} OUTPUT_VARIABLE value COMMAND_ERROR_IS_FATAL ANY)
    string(FIND "${value}" "${pattern}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "${field} is '${value}', without ${pattern}")
    endif()
endforeach()
message(STATUS "${debs}")
