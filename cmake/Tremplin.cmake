# Build functions shared by the suite's folders.

# tremplin_programme(<nom> SOURCES <pages...> [LIENS <bibliothèques...>])
# One program of the suite: its pages in the static library <nom>_pages
# (linked by the program and by the tests), on the libraries of LIENS, and
# the thin executable <nom> built from main.cpp of the calling folder,
# installed beside the others.
function(tremplin_programme nom)
    cmake_parse_arguments(P "" "" "SOURCES;LIENS" ${ARGN})
    add_library(${nom}_pages STATIC ${P_SOURCES})
    target_include_directories(${nom}_pages PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${nom}_pages PUBLIC ${P_LIENS})
    add_executable(${nom} main.cpp)
    target_link_libraries(${nom} PRIVATE ${nom}_pages)
    install(TARGETS ${nom} RUNTIME DESTINATION .)
endfunction()

# tremplin_bibliotheque(<nom> SOURCES <fichiers...> [LIENS <bibliothèques...>])
# A static library whose headers are found from the calling folder.
function(tremplin_bibliotheque nom)
    cmake_parse_arguments(B "" "" "SOURCES;LIENS" ${ARGN})
    add_library(${nom} STATIC ${B_SOURCES})
    target_include_directories(${nom} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${nom} PUBLIC ${B_LIENS})
endfunction()

# tremplin_fichiers_classe(<noms...>)
# Files that a program keeps in the class folder (settings, records): a new
# class folder is laid out with them from the installed ones, and the
# package puts them in its "classe-modele". Collected in the order given,
# then written by tremplin_ecrit_fichiers_classe() for the library noyau.
function(tremplin_fichiers_classe)
    set_property(GLOBAL APPEND PROPERTY TREMPLIN_FICHIERS_CLASSE ${ARGN})
endfunction()

# Writes <build>/genere/fichiersclasse.h from the names collected, for noyau.
function(tremplin_ecrit_fichiers_classe)
    get_property(noms GLOBAL PROPERTY TREMPLIN_FICHIERS_CLASSE)
    set(TREMPLIN_LISTE_FICHIERS_CLASSE "")
    foreach(nom ${noms})
        string(APPEND TREMPLIN_LISTE_FICHIERS_CLASSE "QStringLiteral(\"${nom}\"), ")
    endforeach()
    configure_file(${PROJECT_SOURCE_DIR}/cmake/fichiersclasse.h.in ${PROJECT_BINARY_DIR}/genere/fichiersclasse.h @ONLY)
    target_include_directories(noyau PRIVATE ${PROJECT_BINARY_DIR}/genere)
endfunction()
