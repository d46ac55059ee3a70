# Writes the installation's own files into the install folder.
set(dest "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(crlf "\r\n")

# General settings: teacher code, a whole number, results drive, two whole
# numbers. An existing file is kept: it holds the teacher's own settings.
if(NOT EXISTS "${dest}/systeme.gen")
    file(WRITE "${dest}/systeme.gen" "${CODE_ENSEIGNANT}${crlf}0${crlf}c:${crlf}0${crlf}0${crlf}")
endif()
# Active-pupil file of a fresh installation.
if(NOT EXISTS "${dest}/elvactif.res")
    file(WRITE "${dest}/elvactif.res" "TOUTDEBUT${crlf}0${crlf}0${crlf}")
endif()

# Program catalogue: the 16 slots in the order of the four rows.
set(programmes
    graphelo lexo fabro inda moza
    mystra eniglo tivu kipo
    chifralo tessel enoz
    bahutex prestix zorb vortille)
set(catalogue "16${crlf}")
foreach(p ${programmes})
    if(EXISTS "${dest}/${p}" AND NOT IS_DIRECTORY "${dest}/${p}")
        set(present 1)
    else()
        set(present 0)
    endif()
    string(APPEND catalogue "${p}${crlf}${present}${crlf}")
endforeach()
file(WRITE "${dest}/depart.fic" "${catalogue}")
message(STATUS "Catalogue written: ${dest}/depart.fic")
