<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="es_ES">
<context>
    <name>Pieles</name>
    <message>
        <source>Limpieza de proyectos · Samplitude / Sequoia</source>
        <translation>Projektbereinigung · Samplitude / Sequoia</translation>
    </message>
    <message>
        <source>LIMPIEZA</source>
        <translation>REINIGUNG</translation>
    </message>
    <message>
        <source>Unidades del índice</source>
        <translation>Laufwerke des Index</translation>
    </message>
    <message>
        <source>Unidades</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>Usados por otros proyectos</source>
        <translation>Von anderen Projekten verwendet</translation>
    </message>
    <message>
        <source>Opciones de copia de seguridad</source>
        <translation>Sicherungsoptionen</translation>
    </message>
    <message>
        <source>Ruta para copia de seguridad</source>
        <translation>Speicherort der Sicherung</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Carpeta de seguridad</source>
        <translation>Sicherungsordner</translation>
    </message>
    <message>
        <source>Archivos que se borraran</source>
        <translation>Zu löschende Dateien</translation>
    </message>
    <message>
        <source>Ficheros perdidos</source>
        <translation>Fehlende Dateien</translation>
    </message>
    <message>
        <source>Recuperar</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Information</translation>
    </message>
</context>
</TS>
