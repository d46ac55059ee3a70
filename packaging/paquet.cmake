# Run by CPack on the package's staging folder, before the .deb is made
# (file(COPY), not file(INSTALL), which would add DESTDIR a second time).
# The one-folder installation staged in /usr/libexec/tremplin gets the
# system layout: the programs stay there, their read-only files go to
# /usr/share/tremplin and the class's own files to its "classe-modele"
# (copied into each new class folder on first start); the menu entry,
# icons, AppStream description, man pages, documentation, system settings
# and commands are added in their usual places.
set(racine "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
set(programmes "${racine}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(donnees "${racine}/usr/share/tremplin")
if(NOT EXISTS "${programmes}/tremplin")
    message(FATAL_ERROR "Dossier du paquet introuvable : ${programmes}")
endif()

file(MAKE_DIRECTORY "${donnees}/classe-modele")
foreach(nom systeme.gen ${CPACK_TREMPLIN_FICHIERS_CLASSE})
    if(EXISTS "${programmes}/${nom}")
        file(RENAME "${programmes}/${nom}" "${donnees}/classe-modele/${nom}")
    endif()
endforeach()
file(GLOB fichiers LIST_DIRECTORIES true RELATIVE "${programmes}" "${programmes}/*")
foreach(nom ${fichiers})
    execute_process(COMMAND test -f "${programmes}/${nom}" -a -x "${programmes}/${nom}" RESULT_VARIABLE pas_programme)
    if(pas_programme)
        file(RENAME "${programmes}/${nom}" "${donnees}/${nom}")
    endif()
endforeach()

# gzip -9n: no name nor time in the archive, so the package is reproducible.
function(comprime source cible)
    get_filename_component(dossier "${cible}" DIRECTORY)
    file(MAKE_DIRECTORY "${dossier}")
    execute_process(COMMAND gzip -9n -c "${source}" OUTPUT_FILE "${cible}" RESULT_VARIABLE r)
    if(r)
        message(FATAL_ERROR "gzip ${source} : ${r}")
    endif()
endfunction()
# The pages are in French only: they go where "man" looks in any language.
foreach(page tremplin tremplin-resultats)
    comprime("${CPACK_TREMPLIN_SOURCES}/${page}.1" "${racine}/usr/share/man/man1/${page}.1.gz")
endforeach()
set(doc "${racine}/usr/share/doc/tremplin")
file(COPY "${CPACK_TREMPLIN_PAQUET}/copyright" DESTINATION "${doc}")
comprime("${CPACK_TREMPLIN_PAQUET}/changelog" "${doc}/changelog.gz")

# The lintian remarks that remain, each with its reason.
if(EXISTS "${CPACK_TREMPLIN_SOURCES}/lintian-overrides")
    file(MAKE_DIRECTORY "${racine}/usr/share/lintian/overrides")
    file(COPY_FILE "${CPACK_TREMPLIN_SOURCES}/lintian-overrides" "${racine}/usr/share/lintian/overrides/tremplin")
endif()

file(COPY "${CPACK_TREMPLIN_SOURCES}/tremplin.desktop" DESTINATION "${racine}/usr/share/applications")
file(COPY "${CPACK_TREMPLIN_METAINFO}" DESTINATION "${racine}/usr/share/metainfo")
file(COPY "${CPACK_TREMPLIN_SOURCES}/tremplin.svg" DESTINATION "${racine}/usr/share/icons/hicolor/scalable/apps")
file(GLOB tailles RELATIVE "${CPACK_TREMPLIN_ICONES}" "${CPACK_TREMPLIN_ICONES}/*x*")
foreach(t ${tailles})
    file(COPY "${CPACK_TREMPLIN_ICONES}/${t}/tremplin.png" DESTINATION "${racine}/usr/share/icons/hicolor/${t}/apps")
endforeach()

file(COPY "${CPACK_TREMPLIN_SOURCES}/classe" "${CPACK_TREMPLIN_SOURCES}/poste" DESTINATION "${racine}/etc/tremplin"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

file(MAKE_DIRECTORY "${racine}/usr/bin")
foreach(commande tremplin tremplin-resultats)
    file(CREATE_LINK "../libexec/tremplin/${commande}" "${racine}/usr/bin/${commande}" SYMBOLIC)
endforeach()
