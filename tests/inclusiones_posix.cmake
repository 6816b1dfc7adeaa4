# Fails when a POSIX header (<unistd.h>, <fcntl.h>, <dirent.h>, <sys/...>) is included outside
# the files that may include one, so everything else builds for Windows as it is.
#   cmake -DRAIZ=<source folder> -P tests/inclusiones_posix.cmake
cmake_minimum_required(VERSION 3.25)

# The only files that may speak POSIX.
set(PERMITIDOS
    # The file system on Linux; engine/sistema_archivos_windows.cpp is its Windows twin.
    engine/sistema_archivos_nativo.cpp
    # The media engine's checks of the files it is given.
    preview/audio/sondeo.cpp
    # Whether standard error is a terminal, beside the Windows form of the same question.
    app/tarvel_scan.cpp
    # Benchmarks of the Linux build: peak memory from getrusage.
    bench/arranque_audio.cpp
    bench/vista_previa.cpp
    # The index benchmark: each build and refresh in a child of its own, for its peak memory.
    bench/bench_indice.cpp
    # Test support and tests about POSIX itself (TARVEL_PRUEBAS_SOLO_POSIX in
    # tests/CMakeLists.txt): permission bits and root's override, fifos, links, PATH_MAX chains.
    tests/support/cadena_honda.h
    tests/support/foto_arbol.h
    tests/support/programa.h
    tests/support/sin_privilegios.h
    tests/engine/carpetas_hostiles_test.cpp
    tests/cleanup/core/borrado_hostil_test.cpp
    tests/cleanup/core/borrado_sin_enganos_test.cpp
    tests/cleanup/core/proteccion_test.cpp
    tests/cleanup/core/indice_test.cpp
    tests/app/scan_test.cpp
    tests/app/programa_test.cpp
    tests/preview/audio/apertura_test.cpp)

file(GLOB_RECURSE fuentes RELATIVE ${RAIZ}
     ${RAIZ}/engine/*.h ${RAIZ}/engine/*.cpp ${RAIZ}/cleanup/*.h ${RAIZ}/cleanup/*.cpp
     ${RAIZ}/preview/*.h ${RAIZ}/preview/*.cpp ${RAIZ}/shell/*.h ${RAIZ}/shell/*.cpp
     ${RAIZ}/mainwin/*.h ${RAIZ}/mainwin/*.cpp ${RAIZ}/app/*.h ${RAIZ}/app/*.cpp
     ${RAIZ}/bench/*.h ${RAIZ}/bench/*.cpp ${RAIZ}/fuzz/*.h ${RAIZ}/fuzz/*.cpp
     ${RAIZ}/tests/*.h ${RAIZ}/tests/*.cpp)
set(fallos "")
foreach(fuente IN LISTS fuentes)
    if(fuente IN_LIST PERMITIDOS)
        continue()
    endif()
    file(STRINGS ${RAIZ}/${fuente} lineas
         REGEX "^[ \t]*#[ \t]*include[ \t]*<(unistd\\.h|fcntl\\.h|dirent\\.h|sys/[^>]*)>")
    foreach(linea IN LISTS lineas)
        string(STRIP "${linea}" linea)
        string(APPEND fallos "  ${fuente}: ${linea}\n")
    endforeach()
endforeach()
if(fallos)
    message(FATAL_ERROR "POSIX headers outside the files allowed to include them "
                        "(tests/inclusiones_posix.cmake):\n${fallos}")
endif()
