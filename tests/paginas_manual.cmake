# Fails when a manual page would show its reader a formatting warning, or when a translation
# names other options, file names or example commands than the Spanish page it translates:
# those are what the reader types or looks for on the disk, so they are the same in every
# language.
#   cmake -DGROFF=<groff> -DORIGINAL=<folder of the Spanish pages>
#         -DTRADUCCIONES=<folder>,<folder>... -DPAGINAS=<page>,<page>... -P tests/paginas_manual.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" TRADUCCIONES "${TRADUCCIONES}")
string(REPLACE "," ";" PAGINAS "${PAGINAS}")
set(fallos "")

# What a reader types or looks for, in the page's source: the long options, the names of the
# files the program keeps, the .TH title and section, and each example's lines.
function(invariables archivo salida)
    file(READ ${archivo} texto)
    string(REGEX MATCHALL "\\\\-\\\\-[a-z]+(\\\\-[a-z]+)*" opciones "${texto}")
    string(REGEX MATCHALL "[A-Za-z_]+\\.(log|sqlite|conf)" archivos "${texto}")
    list(REMOVE_DUPLICATES opciones)
    list(REMOVE_DUPLICATES archivos)
    list(SORT opciones)
    list(SORT archivos)
    file(STRINGS ${archivo} lineas)
    set(titulo "")
    set(ejemplos "")
    set(en_ejemplo FALSE)
    foreach(linea IN LISTS lineas)
        if(linea MATCHES "^\\.TH +([^ ]+ +[^ ]+)")
            set(titulo "${CMAKE_MATCH_1}")
        elseif(linea STREQUAL ".EX")
            set(en_ejemplo TRUE)
        elseif(linea STREQUAL ".EE")
            set(en_ejemplo FALSE)
        elseif(en_ejemplo)
            string(APPEND ejemplos "    ${linea}\n")
        endif()
    endforeach()
    set(${salida}_opciones "${opciones}" PARENT_SCOPE)
    set(${salida}_archivos "${archivos}" PARENT_SCOPE)
    set(${salida}_titulo "${titulo}" PARENT_SCOPE)
    set(${salida}_ejemplos "${ejemplos}" PARENT_SCOPE)
endfunction()

set(nombre_opciones "its long options")
set(nombre_archivos "the file names it gives")
set(nombre_titulo "its .TH title and section")
set(nombre_ejemplos "its examples")

foreach(pagina IN LISTS PAGINAS)
    invariables(${ORIGINAL}/${pagina} original)
    foreach(carpeta ${ORIGINAL} ${TRADUCCIONES})
        set(archivo ${carpeta}/${pagina})
        # -K utf8: the pages are UTF-8, as man-db reads them; -z: format and throw away.
        execute_process(COMMAND ${GROFF} -ww -K utf8 -man -Tutf8 -z ${archivo}
                        RESULT_VARIABLE resultado ERROR_VARIABLE avisos)
        if(NOT resultado EQUAL 0 OR NOT avisos STREQUAL "")
            string(APPEND fallos "${archivo}: groff says\n${avisos}\n")
        endif()
        if(carpeta STREQUAL ORIGINAL)
            continue()
        endif()
        invariables(${archivo} traduccion)
        foreach(parte opciones archivos titulo ejemplos)
            if(NOT traduccion_${parte} STREQUAL original_${parte})
                string(APPEND fallos "${archivo}: ${nombre_${parte}} differ from the Spanish page's\n"
                                     "  Spanish:     ${original_${parte}}\n"
                                     "  translation: ${traduccion_${parte}}\n")
            endif()
        endforeach()
    endforeach()
endforeach()

# The report as written: FATAL_ERROR would rewrap its lines.
if(fallos)
    message("${fallos}")
    message(FATAL_ERROR "the manual pages above fail the check")
endif()
