# Installation layout; the Debian package (debian/, ./dev package) installs exactly this.
include(GNUInstallDirs)

foreach(t tirel12 tirel12-cli tirel12-sim)
  if(TARGET ${t})
    install(TARGETS ${t} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/docs/Tirel12.html DESTINATION ${CMAKE_INSTALL_DATADIR}/tirel12)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tirel12.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/ru.tirel12.tirel12.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# udev reads its rules from /lib/udev/rules.d, outside the /usr prefix.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/60-tirel12.rules DESTINATION /lib/udev/rules.d)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tirel12.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# *.t12 files as a type of their own; the system's shared-mime-info takes it up on install.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tirel12-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME tirel12.xml)
# Manual pages in English and Russian: `man tirel12-cli` picks the one of the user's language.
foreach(page tirel12 tirel12-cli tirel12-sim)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/man/man1/${page}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/man/ru/man1/${page}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
endforeach()
