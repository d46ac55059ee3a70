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
