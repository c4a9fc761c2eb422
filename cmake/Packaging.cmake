# `cmake --install build`, and `cpack --config build/CPackConfig.cmake` for a Debian package.

include(GNUInstallDirs)
set(APP_ID biz.orvik.vellocarta)

# Side by side, because the game starts the server that lies next to it.
install(TARGETS vellocarta vellocarta-server)
install(FILES packaging/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES assets/Icons/vellocarta.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
    RENAME ${APP_ID}.png)
install(FILES README.md docs/hosting.md assets/Data/Settings.ini DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vellocarta)

# What is loaded at run time, which the scan of the programs' libraries cannot see.
file(STRINGS packages.txt loaded_packages REGEX "^(qml6-module-.*|qt6-qpa-plugins|libgl1-mesa-dri)$")
list(JOIN loaded_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellocarta)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_PACKAGE_CONTACT "The Vellocarta developers")
set(CPACK_PACKAGE_DESCRIPTION "Two to four people or computer players buy, trade and build on a toy island,\non one device or online.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, fonts-noto-color-emoji, xdg-utils")
include(CPack)
