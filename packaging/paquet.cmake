# Run by CPack on the package's staging folder, before the .deb is made
# (file(COPY), not file(INSTALL), which would add DESTDIR a second time).
# The class's own files go into "classe-modele" (copied into each new
# class folder on first start), and the menu entry, icons, man page and
# commands are added in the usual system places.
set(racine "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
set(opt "${racine}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${opt}/tremplin")
    message(FATAL_ERROR "Dossier du paquet introuvable : ${opt}")
endif()

file(MAKE_DIRECTORY "${opt}/classe-modele")
foreach(nom systeme.gen elvactif.res depart.fic systeme.prx operatio.prx systeme.mza)
    if(EXISTS "${opt}/${nom}")
        file(RENAME "${opt}/${nom}" "${opt}/classe-modele/${nom}")
    endif()
endforeach()

file(COPY "${CPACK_TREMPLIN_SOURCES}/tremplin.desktop" DESTINATION "${racine}/usr/share/applications")
file(COPY "${CPACK_TREMPLIN_SOURCES}/tremplin.svg" DESTINATION "${racine}/usr/share/icons/hicolor/scalable/apps")
file(GLOB tailles RELATIVE "${CPACK_TREMPLIN_ICONES}" "${CPACK_TREMPLIN_ICONES}/*x*")
foreach(t ${tailles})
    file(COPY "${CPACK_TREMPLIN_ICONES}/${t}/tremplin.png" DESTINATION "${racine}/usr/share/icons/hicolor/${t}/apps")
endforeach()

file(MAKE_DIRECTORY "${racine}/usr/share/man/fr/man1")
execute_process(COMMAND gzip -9n -c "${CPACK_TREMPLIN_SOURCES}/tremplin-resultats.1"
    OUTPUT_FILE "${racine}/usr/share/man/fr/man1/tremplin-resultats.1.gz" RESULT_VARIABLE r)
if(r)
    message(FATAL_ERROR "gzip : ${r}")
endif()
# The page is in French only: also where "man" looks without a French locale.
file(COPY "${racine}/usr/share/man/fr/man1/tremplin-resultats.1.gz" DESTINATION "${racine}/usr/share/man/man1")

file(MAKE_DIRECTORY "${racine}/usr/bin")
foreach(commande tremplin tremplin-resultats)
    file(CREATE_LINK "${CPACK_PACKAGING_INSTALL_PREFIX}/${commande}" "${racine}/usr/bin/${commande}" SYMBOLIC)
endforeach()
