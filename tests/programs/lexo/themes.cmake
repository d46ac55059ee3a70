# Validator of the shipped themes (tst_themes*): reads the theme files that
# the build writes into data/lexo of the build folder, so it depends on them.
foreach(name tst_themes tst_themes_orthographe tst_themes_pages)
    if(NOT TARGET ${name})
        cadre_test(${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp LIBS lexo_pages)
    endif()
    target_compile_definitions(${name} PRIVATE LEXO_DONNEES="${CMAKE_BINARY_DIR}/data/lexo")
    add_dependencies(${name} lexo_donnees_installees)
endforeach()
