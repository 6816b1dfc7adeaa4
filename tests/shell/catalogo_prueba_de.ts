<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="es_ES">
<context>
    <name>Form1</name>
    <message>
        <source>Encontrados %1 proyectos en:</source>
        <translation>%1 Projekte gefunden in:</translation>
    </message>
    <message>
        <source>Tamaño a borrar: %1 €</source>
        <translation>Zu löschende Größe: %1 €</translation>
    </message>
    <message>
        <source>&quot;Cita&quot; &amp; &lt;marca&gt;</source>
        <translation>„Zitat“ &amp; &lt;Marke&gt;</translation>
    </message>
    <message>
        <source>Sin terminar</source>
        <translation type="unfinished">Unfertig</translation>
    </message>
    <message>
        <source>Flecha</source>
        <translation>Pfeil →</translation>
    </message>
</context>
<context>
    <name>Recuperar</name>
    <message>
        <source>Encontrados %1 proyectos en:</source>
        <translation>Gefunden: %1 Projekte in:</translation>
    </message>
</context>
</TS>
