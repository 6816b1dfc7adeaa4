# Fails when a source file includes across a wall of the layers:
#   - engine/ and cleanup/core/ include no Qt header;
#   - engine/ and cleanup/core/ include nothing of mainwin/, not even the presenter: the core
#     reports steps and counts, and what is shown of them is decided above it;
#   - mainwin/presentacion/ includes no Qt header and no window: tarvel-scan prints through it;
#   - cleanup/core/ includes no engine/analisis.h: a deletion run reads its plan alone;
#   - shell/ includes no window (mainwin/, cleanup/, preview/);
#   - cleanup/ and preview/ never include each other;
#   - a window's own files include no other window's header. A window reaches another through
#     that window's interface header, named after it with "_interfaz": mainwin/form1_interfaz.h
#     for the main window, cleanup/bacup_interfaz.h for BacUp. Such a header includes no window
#     header itself, not even its own window's. The wiring of a subsystem (the deletion run,
#     the hooks, the access helpers) may include its windows.
#   cmake -DRAIZ=<source folder> -P tests/capas.cmake
cmake_minimum_required(VERSION 3.25)

set(VENTANAS mainwin/form1 mainwin/acerca cleanup/bacup cleanup/paraborrar cleanup/carpeta
             cleanup/recuperar cleanup/perdidos preview/player preview/playlist preview/infofile
             preview/sa)

file(GLOB_RECURSE fuentes RELATIVE ${RAIZ} ${RAIZ}/engine/*.h ${RAIZ}/engine/*.cpp
     ${RAIZ}/cleanup/*.h ${RAIZ}/cleanup/*.cpp ${RAIZ}/preview/*.h ${RAIZ}/preview/*.cpp
     ${RAIZ}/shell/*.h ${RAIZ}/shell/*.cpp ${RAIZ}/mainwin/*.h ${RAIZ}/mainwin/*.cpp)
set(fallos "")
foreach(fuente IN LISTS fuentes)
    file(STRINGS ${RAIZ}/${fuente} lineas REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    string(REGEX REPLACE "\\.(h|cpp)$" "" propio "${fuente}")
    foreach(linea IN LISTS lineas)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" incluido
                             "${linea}")
        set(motivo "")
        if(fuente MATCHES "^(engine|cleanup/core)/" AND incluido MATCHES "^Q")
            set(motivo "Qt in the Qt-free core")
        elseif(fuente MATCHES "^(engine|cleanup/core)/" AND incluido MATCHES "^mainwin/")
            set(motivo "the core includes what the windows show")
        elseif(fuente MATCHES "^mainwin/presentacion/"
               AND (incluido MATCHES "^Q" OR (incluido MATCHES "^(mainwin|shell|cleanup|preview)/"
                                              AND NOT incluido MATCHES "^mainwin/presentacion/")))
            set(motivo "the presenter includes Qt or a window")
        elseif(fuente MATCHES "^cleanup/core/" AND incluido STREQUAL "engine/analisis.h")
            set(motivo "the deletion core takes a plan, not the main window's state")
        elseif(fuente MATCHES "^shell/" AND incluido MATCHES "^(mainwin|cleanup|preview)/")
            set(motivo "shell includes a window layer")
        elseif(fuente MATCHES "^cleanup/" AND incluido MATCHES "^preview/")
            set(motivo "cleanup includes preview")
        elseif(fuente MATCHES "^preview/" AND incluido MATCHES "^cleanup/")
            set(motivo "preview includes cleanup")
        else()
            string(REGEX REPLACE "\\.h$" "" cabecera "${incluido}")
            if(propio IN_LIST VENTANAS AND cabecera IN_LIST VENTANAS
               AND NOT cabecera STREQUAL propio)
                set(motivo "a window includes another window")
            elseif(fuente MATCHES "_interfaz\\.h$" AND cabecera IN_LIST VENTANAS)
                set(motivo "an interface header includes a window")
            endif()
        endif()
        if(motivo)
            string(APPEND fallos "  ${fuente} includes ${incluido}: ${motivo}\n")
        endif()
    endforeach()
endforeach()
if(fallos)
    message(FATAL_ERROR "Includes across the layers' walls (tests/capas.cmake):\n${fallos}")
endif()
