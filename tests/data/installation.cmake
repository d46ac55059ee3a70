# Lays out an installation, changes the files that the programs rewrite,
# lays it out again and checks that those files were kept.
file(REMOVE_RECURSE "${DOSSIER}")

function(installe)
    execute_process(COMMAND ${CMAKE_COMMAND} --install "${CONSTRUCTION}" --prefix "${DOSSIER}"
        RESULT_VARIABLE code OUTPUT_QUIET)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "installation impossible (${code})")
    endif()
endfunction()

installe()
set(gardes systeme.gen elvactif.res systeme.prx operatio.prx systeme.mza)
foreach(f ${gardes} depart.fic)
    if(NOT EXISTS "${DOSSIER}/${f}")
        message(FATAL_ERROR "${f} absent d'une installation neuve")
    endif()
endforeach()

foreach(f ${gardes})
    file(WRITE "${DOSSIER}/${f}" "ecrit par la classe ${f}\r\n")
endforeach()
installe()
foreach(f ${gardes})
    # Compared byte for byte: a plain file(READ) drops the CR.
    file(READ "${DOSSIER}/${f}" contenu HEX)
    string(HEX "ecrit par la classe ${f}\r\n" attendu)
    if(NOT contenu STREQUAL attendu)
        message(FATAL_ERROR "${f} remplacé par une nouvelle installation")
    endif()
endforeach()
file(REMOVE_RECURSE "${DOSSIER}")
message(STATUS "fichiers de la classe gardés")
