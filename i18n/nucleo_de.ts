<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="es_ES">
<context>
    <name>Analisis</name>
    <message>
        <source>No se ha encontrado la ruta de acceso</source>
        <translation>Der Pfad wurde nicht gefunden</translation>
    </message>
    <message>
        <source> &gt;&gt;&gt; AVISO &lt;&lt;&lt;   </source>
        <translation> &gt;&gt;&gt; WARNUNG &lt;&lt;&lt;   </translation>
    </message>
    <message>
        <source>No existe el proyecto: %1</source>
        <translation>Das Projekt existiert nicht: %1</translation>
    </message>
    <message>
        <source>… y %1 más</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>%1 proyectos de subcarpetas no están en la lista 3: sus archivos no se ofrecen para borrar</source>
        <translation>%1 Projekte aus Unterordnern sind nicht in Liste 3; deren Dateien werden nicht zum Löschen angeboten</translation>
    </message>
    <message>
        <source>%1 proyectos _BAK no protegen sus archivos: marque Incluir Vip_BAK para protegerlos</source>
        <translation>%1 _BAK-Projekte schützen ihre Dateien nicht: Markieren Sie „Vip_BAK einbeziehen“, um sie zu schützen</translation>
    </message>
    <message>
        <source>No se pudo leer el proyecto: %1</source>
        <translation>Das Projekt konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Descodificando: %1</source>
        <translation>Dekodiere: %1</translation>
    </message>
    <message>
        <source>Este proyecto no tiene archivos de audio</source>
        <translation>Dieses Projekt hat keine Audiodateien</translation>
    </message>
    <message>
        <source>No se pudo actualizar el índice de proyectos: la lista 4 no se ofrece para borrar</source>
        <translation>Der Projektindex konnte nicht aktualisiert werden: Liste 4 wird nicht zum Löschen angeboten</translation>
    </message>
    <message>
        <source>Buscando archivos que usan otros proyectos</source>
        <translation>Suche Dateien, die andere Projekte verwenden</translation>
    </message>
    <message>
        <source>%1 archivos los usan proyectos de otras carpetas: no se ofrecen para borrar</source>
        <translation>%1 Dateien werden von Projekten in anderen Ordnern verwendet und nicht zum Löschen angeboten</translation>
    </message>
    <message>
        <source>Buscando archivos no utilizados </source>
        <translation>Suche unbenutzte Dateien </translation>
    </message>
    <message>
        <source>Eliminando duplicado: %1</source>
        <translation>Entferne Duplikat: %1</translation>
    </message>
    <message>
        <source>Archivos no utilizados: %1</source>
        <translation>Unbenutzte Dateien: %1</translation>
    </message>
    <message>
        <source>Actualizando el índice de proyectos: %1</source>
        <translation>Projektindex wird aktualisiert: %1</translation>
    </message>
    <message>
        <source>Archivos no utilizados: %1     Duplicados: %2    Total: %3</source>
        <translation>Unbenutzte Dateien: %1     Duplikate: %2    Gesamt: %3</translation>
    </message>
    <message>
        <source>No se han encontrado archivos no utilizados</source>
        <translation>Keine unbenutzten Dateien gefunden</translation>
    </message>
    <message>
        <source>Encontrados %1 proyectos en:</source>
        <translation>%1 Projekte gefunden in:</translation>
    </message>
    <message>
        <source>%1 Archivos utilizados en: %2</source>
        <translation>%1 Dateien verwendet in: %2</translation>
    </message>
    <message>
        <source>No hay archivos, es un Vip MIDI.</source>
        <translation>Keine Dateien: Es ist ein MIDI-Projekt.</translation>
    </message>
    <message>
        <source>%1 Archivos en: %2 proyectos, %3 duplicados; Total: %4</source>
        <translation>%1 Dateien in: %2 Projekten, %3 Duplikate; gesamt: %4</translation>
    </message>
    <message>
        <source>Encontrados: %1 archivos perdidos o desubicados</source>
        <translation>Gefunden: %1 fehlende oder verschobene Dateien</translation>
    </message>
</context>
<context>
    <name>Borrado</name>
    <message>
        <source>La carpeta por defecto : %1 ya existe, elegir otra</source>
        <translation>Standardordner %1 existiert bereits: anderen wählen</translation>
    </message>
    <message>
        <source>no existe %1</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta %1 (%2)</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden (%2)</translation>
    </message>
    <message>
        <source>No se pudo crear %1 (%2)</source>
        <translation>%1 konnte nicht erstellt werden (%2)</translation>
    </message>
    <message>
        <source>no se pudo copiar (%1)</source>
        <translation>konnte nicht kopiert werden (%1)</translation>
    </message>
    <message>
        <source>no se pudo anotar en el log</source>
        <translation>konnte nicht ins Löschprotokoll eingetragen werden</translation>
    </message>
    <message>
        <source>no se pudo borrar (%1)</source>
        <translation>konnte nicht gelöscht werden (%1)</translation>
    </message>
    <message>
        <source>borrado detenido</source>
        <translation>Löschen abgebrochen</translation>
    </message>
    <message>
        <source>No se pudo escribir en %1 (%2)</source>
        <translation>%1 konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>No se pudo escribir en %1 (%2). Borrado detenido</source>
        <translation>%1 konnte nicht geschrieben werden (%2). Löschen abgebrochen</translation>
    </message>
    <message>
        <source>Se borrarán definitivamente %1 archivos (%2) sin copia de seguridad. ¿Continuar?</source>
        <translation>%1 Dateien (%2) werden ohne Sicherung endgültig gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>%1 archivos no se han borrado:</source>
        <translation>%1 Dateien wurden nicht gelöscht:</translation>
    </message>
    <message>
        <source>... y %1 más</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>Proyectos cambiados, nada borrado: vuelva a analizar</source>
        <translation>Projekte geändert, nichts gelöscht: Bitte neu analysieren</translation>
    </message>
    <message>
        <source>sin copia de seguridad</source>
        <translation>keine Sicherung</translation>
    </message>
    <message>
        <source>Se han borrado: %1 archivos asociados</source>
        <translation>Gelöscht: %1 Begleitdateien</translation>
    </message>
    <message>
        <source>Simulación: %1 archivos se habrían borrado (%2)</source>
        <translation>Probelauf: %1 Dateien wären gelöscht worden (%2)</translation>
    </message>
    <message>
        <source>Terminado: %1 archivos no se han borrado</source>
        <translation>Fertig: %1 Dateien wurden nicht gelöscht</translation>
    </message>
    <message>
        <source>No se pudo crear la copia de seguridad</source>
        <translation>Die Sicherung konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Se han efectuado todas las operaciones</source>
        <translation>Alle Vorgänge wurden ausgeführt</translation>
    </message>
</context>
<context>
    <name>Copia</name>
    <message>
        <source>no existe el archivo</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>ya existe un archivo con ese nombre</source>
        <translation>eine Datei mit diesem Namen existiert bereits</translation>
    </message>
    <message>
        <source>la copia no está completa</source>
        <translation>die Kopie ist unvollständig</translation>
    </message>
    <message>
        <source>No se pudo copiar %1 en %2: %3</source>
        <translation>%1 konnte nicht nach %2 kopiert werden: %3</translation>
    </message>
    <message>
        <source>no existe la carpeta %1</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>hay una carpeta con ese nombre</source>
        <translation>es gibt einen Ordner mit diesem Namen</translation>
    </message>
    <message>
        <source>El archivo %1 ya existe. ¿Reemplazarlo?</source>
        <translation>Die Datei %1 existiert bereits. Ersetzen?</translation>
    </message>
</context>
<context>
    <name>Medidas</name>
    <message>
        <source>%1 min %2 seg</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 seg</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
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
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>no existe</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <source>ya existe</source>
        <translation>existiert bereits</translation>
    </message>
    <message>
        <source>acceso denegado</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>disco de solo lectura</source>
        <translation>schreibgeschützter Datenträger</translation>
    </message>
    <message>
        <source>archivo en uso</source>
        <translation>Datei wird verwendet</translation>
    </message>
    <message>
        <source>error de lectura o escritura</source>
        <translation>Lese- oder Schreibfehler</translation>
    </message>
    <message>
        <source>archivo demasiado grande</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>nombre demasiado largo</source>
        <translation>Name zu lang</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
</context>
<context>
    <name>Recuperacion</name>
    <message>
        <source> &gt;&gt;&gt; AVISO &lt;&lt;&lt; </source>
        <translation> &gt;&gt;&gt; WARNUNG &lt;&lt;&lt; </translation>
    </message>
    <message>
        <source>Este archivo no tiene archivos para recuperar</source>
        <translation>Diese Datei enthält keine wiederherstellbaren Dateien</translation>
    </message>
    <message>
        <source>Estas líneas del log no nombran un archivo y no se recuperarán:</source>
        <translation>Diese Zeilen des Löschprotokolls nennen keine Datei und werden nicht wiederhergestellt:</translation>
    </message>
    <message>
        <source>... y %1 más</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>Este archivo no es válido</source>
        <translation>Diese Datei ist ungültig</translation>
    </message>
    <message>
        <source>Hay: %1 %2</source>
        <translation>%1 Dateien: %2</translation>
    </message>
    <message>
        <source>Operación terminada</source>
        <translation>Vorgang abgeschlossen</translation>
    </message>
</context>
</TS>
