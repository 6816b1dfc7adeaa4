<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="es_ES">
<context>
    <name>BacUp</name>
    <message>
        <source>Con esta opción activa se borraran
todos los archivos con extensiones:
H2; HDP; HM2; HMP; HG2; HGP; HA2; HAP
HF2; HFP
Que corresponden a:
WAV; MP3; OGG; AIF
FLAC
CUE y HZ también se borran.
Estas extensiones las vuelve a generar SAM
al abrir un proyecto.</source>
        <translation>Mit dieser Option werden alle
Begleitdateien mit den Endungen
H2; HDP; HM2; HMP; HG2; HGP; HA2; HAP
HF2; HFP
zu diesen Audiodateien gelöscht:
WAV; MP3; OGG; AIF
FLAC
Auch CUE und HZ werden gelöscht.
Samplitude erzeugt diese Dateien
beim Öffnen eines Projekts neu.</translation>
    </message>
    <message>
        <source>Opciones de copia de seguridad</source>
        <translation>Sicherungsoptionen</translation>
    </message>
    <message>
        <source>Cerrar la aplicación</source>
        <translation>Anwendung schließen</translation>
    </message>
    <message>
        <source>Minimizar a barra de tareas</source>
        <translation>In die Taskleiste minimieren</translation>
    </message>
    <message>
        <source>Borrar lista 4 &quot;Archivos no utilizados&quot;</source>
        <translation>Liste 4 „Unbenutzte Dateien“ löschen</translation>
    </message>
    <message>
        <source>Activar para borrar los archivos no utilizados de la lista 4</source>
        <translation>Markieren, um die unbenutzten Dateien der Liste 4 zu löschen</translation>
    </message>
    <message>
        <source>Hacer copia de seguridad de archivos</source>
        <translation>Sicherung der Dateien anlegen</translation>
    </message>
    <message>
        <source>Copia de seguridad de los archivos a borrar</source>
        <translation>Eine Sicherung der zu löschenden Dateien</translation>
    </message>
    <message>
        <source>Elegir ruta y nombre de Backup</source>
        <translation>Laufwerk und Namen der Sicherung wählen</translation>
    </message>
    <message>
        <source>Permite elegir la unidad y nombre de la carpeta de seguridad</source>
        <translation>Laufwerk und Namen des Sicherungsordners selbst wählen</translation>
    </message>
    <message>
        <source>Borrar todos los asociados      ------&gt;</source>
        <translation>Alle Begleitdateien löschen   ------&gt;</translation>
    </message>
    <message>
        <source>Borrar archivos asociados.</source>
        <translation>Begleitdateien löschen.</translation>
    </message>
    <message>
        <source>Acceder a la ventana Para borrar</source>
        <translation>Liste der zu löschenden Dateien öffnen</translation>
    </message>
    <message>
        <source>Cerrar ventana</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Copia de seguridad en %1</source>
        <translation>Sicherung in %1</translation>
    </message>
</context>
<context>
    <name>Carpeta</name>
    <message>
        <source>Pasos a seguir

1 - Seleccionar letra unidad
2 - Escribir nombre de carpeta de seguridad.

Al pulsar la tecla empezará el proceso.

Click para ocultar.</source>
        <translation>So gehen Sie vor

1 - Laufwerksbuchstaben wählen
2 - Namen des Sicherungsordners eingeben.

Die Schaltfläche startet dann das Löschen.

Zum Ausblenden klicken.</translation>
    </message>
    <message>
        <source>Ruta para copia de seguridad</source>
        <translation>Ort der Sicherung</translation>
    </message>
    <message>
        <source>Cerrar la aplicación</source>
        <translation>Anwendung schließen</translation>
    </message>
    <message>
        <source>Seleccionar solo una Unidad de disco, para copia de seguridad</source>
        <translation>Nur ein Laufwerk für die Sicherung wählen</translation>
    </message>
    <message>
        <source>Escribir nombre de carpeta de seguridad</source>
        <translation>Namen des Sicherungsordners eingeben</translation>
    </message>
    <message>
        <source>Pulsar para empezar proceso de borrado, según opciones</source>
        <translation>Klicken, um das Löschen mit den gewählten Optionen zu beginnen</translation>
    </message>
    <message>
        <source>Escribir nombre de la carpeta de seguridad</source>
        <translation>Namen des Sicherungsordners eingeben</translation>
    </message>
    <message>
        <source>Solo se puede seleccionar una Unidad</source>
        <translation>Es kann nur ein Laufwerk gewählt werden</translation>
    </message>
    <message>
        <source>Hay que escribir un nombre de carpeta</source>
        <translation>Bitte geben Sie einen Ordnernamen ein</translation>
    </message>
    <message>
        <source>El nombre de la carpeta lleva caracteres no válidos</source>
        <translation>Der Ordnername enthält unzulässige Zeichen</translation>
    </message>
    <message>
        <source>La carpeta: %1 ya existe</source>
        <translation>Der Ordner %1 existiert bereits</translation>
    </message>
    <message>
        <source>Creada: %1</source>
        <translation>Angelegt: %1</translation>
    </message>
</context>
<context>
    <name>DialogosCopia</name>
    <message>
        <source>Copiar archivo</source>
        <translation>Datei kopieren</translation>
    </message>
</context>
<context>
    <name>ParaBorrar</name>
    <message>
        <source>Borrar</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Archivos que se borraran</source>
        <translation>Zu löschende Dateien</translation>
    </message>
    <message>
        <source>Si se activa, el item de la lista
que se clique, se reproducirá 
y aparece la barra de volumen

Los controles de volumen son los mismos
que las demás ventanas.</source>
        <translation>Wenn markiert, wird der Eintrag der
Liste abgespielt, den Sie anklicken,
und die Lautstärkeanzeige erscheint

Die Lautstärke regeln Sie
wie in den anderen Fenstern.</translation>
    </message>
    <message>
        <source>Si se activa, solo simula borrar no utilizados.
Si no se activa se borran realmente los archivos 
de la lista, que no estén seleccionados. 
Los asociados se borran siempre que esté activa 
la opción en la ventana &quot;Opciones de 
seguridad&quot; 
No escribe nada en el disco: ni carpeta ni archivo log.</source>
        <translation>Wenn markiert, wird das Löschen der
unbenutzten Dateien nur simuliert.
Sonst werden die markierten Dateien
der Liste wirklich gelöscht.
Begleitdateien werden gelöscht, sobald die
Option im Fenster „Sicherungsoptionen“ aktiv ist.
Ein Probelauf schreibt nichts auf die Platte:
keinen Ordner und kein Protokoll.</translation>
    </message>
    <message>
        <source>Al no tener niguna opción activada
Excepto:
Borrar todos los asociados

Los archivos que figuran en esta lista no se borrarán.</source>
        <translation>Keine Option ist aktiv
außer:
Alle Begleitdateien löschen

Die Dateien dieser Liste werden nicht gelöscht.</translation>
    </message>
    <message>
        <source>Este archivo no se puede reproducir</source>
        <translation>Diese Datei kann nicht abgespielt werden</translation>
    </message>
    <message>
        <source>Cerrar la aplicación</source>
        <translation>Anwendung schließen</translation>
    </message>
    <message>
        <source>Minimizar a barra de tareas</source>
        <translation>In die Taskleiste minimieren</translation>
    </message>
    <message>
        <source>Clic On/Off para ver el Path completo</source>
        <translation>Klicken, um den vollständigen Pfad zu zeigen oder zu verbergen</translation>
    </message>
    <message>
        <source>Lo que ocupan los archivos marcados para borrar</source>
        <translation>Der Platz, den die zum Löschen markierten Dateien belegen</translation>
    </message>
    <message>
        <source> Los items que estén desactivados, no se borrarán     También se pueden eliminar pulsando tecla &lt;Supr&gt;</source>
        <translation> Nicht markierte Einträge werden nicht gelöscht     Mit der Taste &lt;Entf&gt; lassen sie sich auch entfernen</translation>
    </message>
    <message>
        <source>Reporducir audio de cada item -&gt;</source>
        <translation>Jeden Eintrag abspielen -&gt;</translation>
    </message>
    <message>
        <source>Si se activa, reproduce el item clicado</source>
        <translation>Wenn markiert, wird der angeklickte Eintrag abgespielt</translation>
    </message>
    <message>
        <source>Simular el borrado, excepto asociados --&gt;</source>
        <translation>Probelauf, außer Begleitdateien --&gt;</translation>
    </message>
    <message>
        <source>Si se activa, solo simula borrar no utilizados de la lista.</source>
        <translation>Wenn markiert, wird das Löschen der unbenutzten Dateien der Liste nur simuliert.</translation>
    </message>
    <message>
        <source>Archivos asociados que se borrarán con la lista, y lo que ocupan</source>
        <translation>Die Begleitdateien, die mit der Liste gelöscht werden, und ihr Platzbedarf</translation>
    </message>
    <message>
        <source>Vol</source>
        <translatorcomment>igual: the usual short label of a volume control in audio programs</translatorcomment>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Borrar según opciones elegidas.</source>
        <translation>Mit den gewählten Optionen löschen.</translation>
    </message>
    <message>
        <source>Cerrar ventana</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Activar, los items de los archivos que se quieran conservar, o eliminarlos con tecla &lt;Supr&gt;</source>
        <translation>Heben Sie die Markierung der Dateien auf, die bleiben sollen, oder entfernen Sie sie mit der Taste &lt;Entf&gt;</translation>
    </message>
    <message>
        <source>Tamaño a borrar: %1</source>
        <translation>Zu löschen: %1</translation>
    </message>
    <message>
        <source>Asociados a borrar: %1 archivos (%2)</source>
        <translation>Zu löschende Begleitdateien: %1 (%2)</translation>
    </message>
    <message>
        <source>Archivos a borrar: %1</source>
        <translation>Zu löschende Dateien: %1</translation>
    </message>
</context>
<context>
    <name>Perdidos</name>
    <message>
        <source>Ficheros perdidos</source>
        <translation>Fehlende Dateien</translation>
    </message>
    <message>
        <source>Cerrar la aplicación</source>
        <translation>Anwendung schließen</translation>
    </message>
    <message>
        <source>Minimizar a barra de tareas</source>
        <translation>In die Taskleiste minimieren</translation>
    </message>
    <message>
        <source>Lista de archivos perdidos</source>
        <translation>Liste der fehlenden Dateien</translation>
    </message>
    <message>
        <source>Salvar este listado en un fichero tipo log </source>
        <translation>Diese Liste in einer Protokolldatei speichern</translation>
    </message>
    <message>
        <source>Salir de la aplicación</source>
        <translation>Anwendung beenden</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Archivos log</source>
        <translation>Protokolldateien</translation>
    </message>
    <message>
        <source>%1 ya existe.
¿Desea reemplazarlo?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>No se pudo guardar %1 (%2)</source>
        <translation>%1 konnte nicht gespeichert werden (%2)</translation>
    </message>
</context>
<context>
    <name>PiezasLimpieza</name>
    <message>
        <source>Clic para explicaciones.</source>
        <translation>Klicken Sie hier für eine Erklärung.</translation>
    </message>
    <message>
        <source>Clic para ocultar</source>
        <translation>Zum Ausblenden klicken</translation>
    </message>
</context>
<context>
    <name>Recuperar</name>
    <message>
        <source>Recuperar</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Cerrar la aplicación</source>
        <translation>Anwendung schließen</translation>
    </message>
    <message>
        <source>Esta lista presenta los archivos que se han borrado</source>
        <translation>Diese Liste zeigt die gelöschten Dateien</translation>
    </message>
    <message>
        <source>Abrir archivo log</source>
        <translation>Löschprotokoll öffnen</translation>
    </message>
    <message>
        <source>Recuperar archivos al origen</source>
        <translation>Die Dateien an ihrem alten Ort wiederherstellen</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Archivos_Borrados</source>
        <translation>Löschprotokoll Archivos_Borrados</translation>
    </message>
</context>
</TS>
