# Installation and the Debian package: the programs in bin/, the shipped read-only files in
# share/tagmerk/, the man pages, the bash completion of tagmerk-text and the README.
set(TAGMERK_GEMEINSAM share/tagmerk)

install(TARGETS tagmerk tagmerk-text RUNTIME DESTINATION bin)
# The helper that runs the iCalendar commands of tagmerk-text, the one part that needs libical.
install(TARGETS tagmerk-text-ical RUNTIME DESTINATION lib/tagmerk)

# The shipped files as built, never what a run in the build folder may have added or changed
# there (sets, saved texts, a changed TAGMERK.INI): sources from data/, the built ones by name.
set(TAGMERK_INSTALLIERT ${TAGMERK_DATEN})
foreach(name TAGMERK.TVR TAGMERK.DTN TAGMERK.PRF lernen.idx lernen.inh lernen.vrs)
  list(APPEND TAGMERK_INSTALLIERT ${TAGMERK_DATENVERZEICHNIS}/${name})
endforeach()
install(FILES ${TAGMERK_INSTALLIERT} DESTINATION ${TAGMERK_GEMEINSAM})

# The man pages are written in mdoc and installed as German man(7) pages, gzip-compressed.
set(TAGMERK_MANSEITEN)
foreach(seite tagmerk tagmerk-text)
  set(gepackt ${CMAKE_BINARY_DIR}/paket/${seite}.1.gz)
  add_custom_command(OUTPUT ${gepackt}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/paket
                     COMMAND sh ${PROJECT_SOURCE_DIR}/paket/manseite.sh ${PROJECT_SOURCE_DIR}/paket/${seite}.1
                             ${PROJECT_VERSION} ${gepackt}
                     DEPENDS ${PROJECT_SOURCE_DIR}/paket/${seite}.1 ${PROJECT_SOURCE_DIR}/paket/manseite.sh
                     VERBATIM)
  list(APPEND TAGMERK_MANSEITEN ${gepackt})
endforeach()
add_custom_target(tagmerk_manseiten ALL DEPENDS ${TAGMERK_MANSEITEN})
install(FILES ${TAGMERK_MANSEITEN} DESTINATION share/man/man1)
install(FILES ${PROJECT_SOURCE_DIR}/paket/tagmerk-text.bash
        DESTINATION share/bash-completion/completions RENAME tagmerk-text)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/paket/copyright DESTINATION share/doc/tagmerk)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tagmerk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kalender-Werkbank für das Terminal")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "TAGMERK rechnet Tage zwischen dem gregorianischen, julianischen, jüdischen,
islamischen und koptischen Kalender um, datiert römisch und nach
Kirchenfesten, berechnet Ostern, den Molad und die Namen der Sonntage,
zeigt eigene Vorlagen (*.zkr) für einen Tag und verwaltet Gedenktage mit
Vorankündigung. Dazu gehört tagmerk-text für Skripte und cron.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "TAGMERK-Entwicklung <tagmerk@localhost>")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
