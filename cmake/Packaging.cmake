# `cmake --install build`, and `cpack --config build/CPackConfig.cmake` for a Debian package.

include(GNUInstallDirs)
set(APP_ID biz.orvik.vellocarta)
set(DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/vellocarta)
set(ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# Debian keeps the change log and the manual pages compressed, with no time stamp in the header.
function(install_gzipped file destination)
    cmake_path(GET file FILENAME name)
    set(zipped ${PROJECT_BINARY_DIR}/packaging/${name}.gz)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaging)
    execute_process(COMMAND gzip -9nc INPUT_FILE ${PROJECT_SOURCE_DIR}/${file} OUTPUT_FILE ${zipped}
        COMMAND_ERROR_IS_FATAL ANY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    install(FILES ${zipped} DESTINATION ${destination})
endfunction()

# Side by side, because the game starts the server that lies next to it; in games/, where Debian keeps
# the programs of its games.
install(TARGETS vellocarta vellocarta-server DESTINATION games)
install(FILES packaging/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES assets/Icons/vellocarta.png DESTINATION ${ICON_DIR}/256x256/apps RENAME ${APP_ID}.png)
foreach(size 48 64 128)
    install(FILES packaging/icons/${size}.png DESTINATION ${ICON_DIR}/${size}x${size}/apps RENAME ${APP_ID}.png)
endforeach()
install_gzipped(packaging/vellocarta.6 ${CMAKE_INSTALL_MANDIR}/man6)
install_gzipped(packaging/vellocarta-server.6 ${CMAKE_INSTALL_MANDIR}/man6)
install_gzipped(packaging/changelog ${DOC_DIR})
install(FILES packaging/copyright README.md docs/hosting.md assets/Data/Settings.ini DESTINATION ${DOC_DIR})

# What is loaded at run time, which the scan of the programs' libraries cannot see.
file(STRINGS packages.txt loaded_packages REGEX "^(qml6-module-.*|qt6-qpa-plugins|libgl1-mesa-dri)$")
list(JOIN loaded_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellocarta)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_PACKAGE_CONTACT "The Vellocarta developers <vellocarta@orvik.biz>" CACHE STRING
    "The maintainer named in the package, as Name <address>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D property-trading board game on a toy island")
set(CPACK_PACKAGE_DESCRIPTION "Two to four people or computer players buy, trade and build on a toy island,\n\
on one device or online, with chat. The dice are thrown in real physics.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, fonts-noto-color-emoji, xdg-utils")
include(CPack)
