# Included by engine/: the catalogues of English and German, every i18n/*_<idioma>.ts
# compiled by Qt's lrelease into one .qm per language and built into tarvel_engine as bytes,
# so that the program and tarvel-scan (which has no Qt) read the same catalogue and an
# installed program needs no file besides itself. tools/textos.py keeps the .ts files in step with the sources.
find_program(TARVEL_LRELEASE NAMES lrelease lrelease-qt6 HINTS /usr/lib/qt6/bin /usr/lib/qt6/libexec
             NO_CMAKE_FIND_ROOT_PATH)
if(NOT TARVEL_LRELEASE)
    message(FATAL_ERROR "Falta lrelease para los catálogos de idiomas (qt6-l10n-tools; tools/deps.sh)")
endif()

set(TARVEL_CATALOGOS)
foreach(par IN ITEMS "en;kIngles" "de;kAleman")
    list(GET par 0 codigo)
    list(GET par 1 idioma)
    file(GLOB ts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/i18n/*_${codigo}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/tarvel_${codigo}.qm)
    set(cpp ${CMAKE_CURRENT_BINARY_DIR}/catalogo_${codigo}.cpp)
    add_custom_command(OUTPUT ${qm}
                       COMMAND ${TARVEL_LRELEASE} -silent -nounfinished ${ts} -qm ${qm}
                       DEPENDS ${ts} VERBATIM)
    add_custom_command(OUTPUT ${cpp}
                       COMMAND ${CMAKE_COMMAND} -DENTRADA=${qm} -DSALIDA=${cpp} -DIDIOMA=${idioma}
                               -P ${PROJECT_SOURCE_DIR}/tools/embeber.cmake
                       DEPENDS ${qm} ${PROJECT_SOURCE_DIR}/tools/embeber.cmake VERBATIM)
    list(APPEND TARVEL_CATALOGOS ${cpp})
endforeach()
# The .qm files, for the test that Qt's own reader agrees with the program's.
set(TARVEL_QM_DIR ${CMAKE_CURRENT_BINARY_DIR} CACHE INTERNAL "")
