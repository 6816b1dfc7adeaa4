<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="es_ES">
<context>
    <name>Pieles</name>
    <message>
        <source>Limpieza de proyectos · Samplitude / Sequoia</source>
        <translation>Project cleanup · Samplitude / Sequoia</translation>
    </message>
    <message>
        <source>LIMPIEZA</source>
        <translation>CLEANUP</translation>
    </message>
    <message>
        <source>Unidades del índice</source>
        <translation>Index drives</translation>
    </message>
    <message>
        <source>Unidades</source>
        <translation>Drives</translation>
    </message>
    <message>
        <source>Usados por otros proyectos</source>
        <translation>Used by other projects</translation>
    </message>
    <message>
        <source>Opciones de copia de seguridad</source>
        <translation>Backup options</translation>
    </message>
    <message>
        <source>Ruta para copia de seguridad</source>
        <translation>Backup location</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Carpeta de seguridad</source>
        <translation>Backup folder</translation>
    </message>
    <message>
        <source>Archivos que se borraran</source>
        <translation>Files to be deleted</translation>
    </message>
    <message>
        <source>Ficheros perdidos</source>
        <translation>Lost files</translation>
    </message>
    <message>
        <source>Recuperar</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Information</translation>
    </message>
</context>
</TS>
