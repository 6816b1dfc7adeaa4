<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="es_ES">
<context>
    <name>Analisis</name>
    <message>
        <source>No se ha encontrado la ruta de acceso</source>
        <translation>The path was not found</translation>
    </message>
    <message>
        <source> &gt;&gt;&gt; AVISO &lt;&lt;&lt;   </source>
        <translation> &gt;&gt;&gt; WARNING &lt;&lt;&lt;   </translation>
    </message>
    <message>
        <source>No existe el proyecto: %1</source>
        <translation>The project does not exist: %1</translation>
    </message>
    <message>
        <source>… y %1 más</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>%1 proyectos de subcarpetas no están en la lista 3: sus archivos no se ofrecen para borrar</source>
        <translation>%1 projects in subfolders are not in list 3: their files are not offered for deletion</translation>
    </message>
    <message>
        <source>%1 proyectos _BAK no protegen sus archivos: marque Incluir Vip_BAK para protegerlos</source>
        <translation>%1 _BAK projects do not protect their files: tick Include Vip_BAK to protect them</translation>
    </message>
    <message>
        <source>No se pudo leer el proyecto: %1</source>
        <translation>Could not read the project: %1</translation>
    </message>
    <message>
        <source>Descodificando: %1</source>
        <translation>Decoding: %1</translation>
    </message>
    <message>
        <source>Este proyecto no tiene archivos de audio</source>
        <translation>This project has no audio files</translation>
    </message>
    <message>
        <source>No se pudo actualizar el índice de proyectos: la lista 4 no se ofrece para borrar</source>
        <translation>Could not update the project index: list 4 is not offered for deletion</translation>
    </message>
    <message>
        <source>Buscando archivos que usan otros proyectos</source>
        <translation>Looking for files that other projects use</translation>
    </message>
    <message>
        <source>%1 archivos los usan proyectos de otras carpetas: no se ofrecen para borrar</source>
        <translation>%1 files are used by projects in other folders: they are not offered for deletion</translation>
    </message>
    <message>
        <source>Buscando archivos no utilizados </source>
        <translation>Looking for unused files </translation>
    </message>
    <message>
        <source>Eliminando duplicado: %1</source>
        <translation>Removing duplicate: %1</translation>
    </message>
    <message>
        <source>Archivos no utilizados: %1</source>
        <translation>Unused files: %1</translation>
    </message>
    <message>
        <source>Actualizando el índice de proyectos: %1</source>
        <translation>Updating the project index: %1</translation>
    </message>
    <message>
        <source>Archivos no utilizados: %1     Duplicados: %2    Total: %3</source>
        <translation>Unused files: %1     Duplicates: %2    Total: %3</translation>
    </message>
    <message>
        <source>No se han encontrado archivos no utilizados</source>
        <translation>No unused files were found</translation>
    </message>
    <message>
        <source>Encontrados %1 proyectos en:</source>
        <translation>Found %1 projects in:</translation>
    </message>
    <message>
        <source>%1 Archivos utilizados en: %2</source>
        <translation>%1 files used in: %2</translation>
    </message>
    <message>
        <source>No hay archivos, es un Vip MIDI.</source>
        <translation>No files: it is a MIDI project.</translation>
    </message>
    <message>
        <source>%1 Archivos en: %2 proyectos, %3 duplicados; Total: %4</source>
        <translation>%1 files in: %2 projects, %3 duplicates; total: %4</translation>
    </message>
    <message>
        <source>Encontrados: %1 archivos perdidos o desubicados</source>
        <translation>Found: %1 lost or misplaced files</translation>
    </message>
</context>
<context>
    <name>Borrado</name>
    <message>
        <source>La carpeta por defecto : %1 ya existe, elegir otra</source>
        <translation>Default folder %1 already exists: choose another</translation>
    </message>
    <message>
        <source>no existe %1</source>
        <translation>%1 does not exist</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1 (%2)</source>
        <translation>Could not create the folder %1 (%2)</translation>
    </message>
    <message>
        <source>No se pudo crear %1 (%2)</source>
        <translation>Could not create %1 (%2)</translation>
    </message>
    <message>
        <source>no se pudo copiar (%1)</source>
        <translation>could not be copied (%1)</translation>
    </message>
    <message>
        <source>no se pudo anotar en el log</source>
        <translation>could not be written to the deletion log</translation>
    </message>
    <message>
        <source>no se pudo borrar (%1)</source>
        <translation>could not be deleted (%1)</translation>
    </message>
    <message>
        <source>borrado detenido</source>
        <translation>deletion stopped</translation>
    </message>
    <message>
        <source>No se pudo escribir en %1 (%2)</source>
        <translation>Could not write to %1 (%2)</translation>
    </message>
    <message>
        <source>No se pudo escribir en %1 (%2). Borrado detenido</source>
        <translation>Could not write to %1 (%2). Deletion stopped</translation>
    </message>
    <message>
        <source>Se borrarán definitivamente %1 archivos (%2) sin copia de seguridad. ¿Continuar?</source>
        <translation>%1 files (%2) will be deleted for good, without a backup. Continue?</translation>
    </message>
    <message>
        <source>%1 archivos no se han borrado:</source>
        <translation>%1 files were not deleted:</translation>
    </message>
    <message>
        <source>... y %1 más</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>Proyectos cambiados, nada borrado: vuelva a analizar</source>
        <translation>Projects changed, nothing deleted: analyze again</translation>
    </message>
    <message>
        <source>sin copia de seguridad</source>
        <translation>no backup</translation>
    </message>
    <message>
        <source>Se han borrado: %1 archivos asociados</source>
        <translation>Deleted: %1 side files</translation>
    </message>
    <message>
        <source>Simulación: %1 archivos se habrían borrado (%2)</source>
        <translation>Dry run: %1 files would have been deleted (%2)</translation>
    </message>
    <message>
        <source>Terminado: %1 archivos no se han borrado</source>
        <translation>Finished: %1 files were not deleted</translation>
    </message>
    <message>
        <source>No se pudo crear la copia de seguridad</source>
        <translation>Could not make the backup</translation>
    </message>
    <message>
        <source>Se han efectuado todas las operaciones</source>
        <translation>All operations were carried out</translation>
    </message>
</context>
<context>
    <name>Copia</name>
    <message>
        <source>no existe el archivo</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>ya existe un archivo con ese nombre</source>
        <translation>a file with that name already exists</translation>
    </message>
    <message>
        <source>la copia no está completa</source>
        <translation>the copy is incomplete</translation>
    </message>
    <message>
        <source>No se pudo copiar %1 en %2: %3</source>
        <translation>Could not copy %1 to %2: %3</translation>
    </message>
    <message>
        <source>no existe la carpeta %1</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>hay una carpeta con ese nombre</source>
        <translation>there is a folder with that name</translation>
    </message>
    <message>
        <source>El archivo %1 ya existe. ¿Reemplazarlo?</source>
        <translation>The file %1 already exists. Replace it?</translation>
    </message>
</context>
<context>
    <name>Medidas</name>
    <message>
        <source>%1 min %2 seg</source>
        <translation>%1 min %2 sec</translation>
    </message>
    <message>
        <source>%1 seg</source>
        <translation>%1 sec</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translatorcomment>igual: the English word is the Spanish one</translatorcomment>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>KB</source>
        <translatorcomment>igual: a unit symbol, the same in every language</translatorcomment>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translatorcomment>igual: a unit symbol, the same in every language</translatorcomment>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translatorcomment>igual: a unit symbol, the same in every language</translatorcomment>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translatorcomment>igual: a unit symbol, the same in every language</translatorcomment>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <translatorcomment>igual: a unit symbol, the same in every language</translatorcomment>
        <translation>PB</translation>
    </message>
</context>
<context>
    <name>Motivo</name>
    <message>
        <source>disco lleno</source>
        <translation>disk full</translation>
    </message>
    <message>
        <source>no existe</source>
        <translation>does not exist</translation>
    </message>
    <message>
        <source>ya existe</source>
        <translation>already exists</translation>
    </message>
    <message>
        <source>acceso denegado</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>disco de solo lectura</source>
        <translation>read-only disk</translation>
    </message>
    <message>
        <source>archivo en uso</source>
        <translation>file in use</translation>
    </message>
    <message>
        <source>error de lectura o escritura</source>
        <translation>read or write error</translation>
    </message>
    <message>
        <source>archivo demasiado grande</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>nombre demasiado largo</source>
        <translation>name too long</translation>
    </message>
    <message>
        <source>error %1</source>
        <translatorcomment>igual: the English word is the Spanish one</translatorcomment>
        <translation>error %1</translation>
    </message>
</context>
<context>
    <name>Recuperacion</name>
    <message>
        <source> &gt;&gt;&gt; AVISO &lt;&lt;&lt; </source>
        <translation> &gt;&gt;&gt; WARNING &lt;&lt;&lt; </translation>
    </message>
    <message>
        <source>Este archivo no tiene archivos para recuperar</source>
        <translation>This file lists no files to restore</translation>
    </message>
    <message>
        <source>Estas líneas del log no nombran un archivo y no se recuperarán:</source>
        <translation>These lines of the deletion log name no file and will not be restored:</translation>
    </message>
    <message>
        <source>... y %1 más</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>Este archivo no es válido</source>
        <translation>This file is not valid</translation>
    </message>
    <message>
        <source>Hay: %1 %2</source>
        <translation>%1 files: %2</translation>
    </message>
    <message>
        <source>Operación terminada</source>
        <translation>Operation finished</translation>
    </message>
</context>
</TS>
