<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="es_ES">
<context>
    <name>Acerca</name>
    <message>
        <source>Acerca de...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Versión: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Aplicación para la limpieza de proyectos</source>
        <translation>Anwendung zum Aufräumen von Projekten</translation>
    </message>
    <message>
        <source>Para Samplitude/Sequoia</source>
        <translation>Für Samplitude/Sequoia</translation>
    </message>
    <message>
        <source>Cerrar la aplicación</source>
        <translation>Anwendung schließen</translation>
    </message>
</context>
<context>
    <name>Dialogos</name>
    <message>
        <source>Proyecto Samplitude/Sequoia</source>
        <translation>Samplitude/Sequoia-Projekt</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>%1 ya existe.
¿Desea reemplazarlo?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>Carpeta:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EleccionRevision</name>
    <message>
        <source>Archivos a borrar: %1</source>
        <translation>Zu löschende Dateien: %1</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Clic bot.iqz. reproduce archivo clicado. Clic bot.dcho. carga todos los archivos en PlayList</source>
        <translation>Linksklick spielt die angeklickte Datei ab. Rechtsklick lädt alle Dateien in die PlayList</translation>
    </message>
    <message>
        <source>Clic bot.iqz. reproduce archivo clicado. Clic botón dcho. carga todos los archivos en PlayList</source>
        <translation>Linksklick spielt die angeklickte Datei ab. Rechtsklick lädt alle Dateien in die PlayList</translation>
    </message>
    <message>
        <source>Lista de proyectos en la Carpeta, doble clic en un item, descodifica ese proyecto</source>
        <translation>Projekte im Ordner. Ein Doppelklick auf eines analysiert dieses Projekt</translation>
    </message>
    <message>
        <source>Clic On/Off para ver el Path completo</source>
        <translation>Klicken, um den ganzen Pfad ein- oder auszublenden</translation>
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
        <source>Abrir carpeta de proyectos</source>
        <translation>Projektordner öffnen</translation>
    </message>
    <message>
        <source>Incluir subcarpetas</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>Incluye los Vip de subcarpetas</source>
        <translation>Bezieht die Vip-Projekte der Unterordner ein</translation>
    </message>
    <message>
        <source>Incluir Vip_BAK</source>
        <translation>Vip_BAK einbeziehen</translation>
    </message>
    <message>
        <source>Si está activado incluye los backup de Vip&apos;s</source>
        <translation>Wenn markiert, werden die Sicherungen der Vip-Projekte einbezogen</translation>
    </message>
    <message>
        <source>Resetea todos los datos.</source>
        <translation>Setzt alle Daten zurück.</translation>
    </message>
    <message>
        <source>Cancelar descodificación en curso.</source>
        <translation>Laufende Dekodierung abbrechen.</translation>
    </message>
    <message>
        <source>Player ON/OFF</source>
        <translation>Player EIN/AUS</translation>
    </message>
    <message>
        <source>Player automático</source>
        <translation>Automatisch abspielen</translation>
    </message>
    <message>
        <source>Activado, al clicar en cualquira de  listas con archivos de audio, aparece el Player.</source>
        <translation>Wenn markiert, erscheint der Player bei einem Klick auf eine der Listen mit Audiodateien.</translation>
    </message>
    <message>
        <source>Ver tooltips de listas</source>
        <translation>Listen-Tooltips anzeigen</translation>
    </message>
    <message>
        <source>Ver o no, los tooltips de las 4 listas</source>
        <translation>Blendet die Tooltips der 4 Listen ein oder aus</translation>
    </message>
    <message>
        <source>Clic para ocultar</source>
        <translation>Zum Ausblenden klicken</translation>
    </message>
    <message>
        <source>Se puede arrastrar (Drag&amp;Drop) 
a esta lista uno o varios archivos Vip
desde el Explorador de Windows.
Si se seleccionan con Crt+E
todos los archivos de una carpeta 
sean o no archivos Vip.
se cargan automáticamente 
solo los que sean válidos
También se puede arrastrar una 
carpeta. Si tiene archivos Vip 
     se cargarán.                     

Una vez leido...  hacer clic aquí
</source>
        <translation>Eine oder mehrere Vip-Dateien lassen sich
(per Drag &amp; Drop) aus dem Dateimanager
auf diese Liste ziehen.
Werden mit Strg+A alle Dateien
eines Ordners ausgewählt,
ob Vip-Dateien oder nicht,
werden nur die gültigen
geladen.
Auch ein Ordner lässt sich ziehen:
seine Vip-Dateien werden geladen.

Gelesen?  Dann hier klicken
</translation>
    </message>
    <message>
        <source>Descodificando datos... esperar a que termine.</source>
        <translation>Daten werden dekodiert... bitte warten.</translation>
    </message>
    <message>
        <source>Clic para ocultar esta información</source>
        <translation>Zum Ausblenden dieser Information klicken</translation>
    </message>
    <message>
        <source>Clic para explicaciones.</source>
        <translation>Für Erklärungen klicken.</translation>
    </message>
    <message>
        <source>Visualiza el tiempo total invertido</source>
        <translation>Zeigt die gesamte benötigte Zeit</translation>
    </message>
    <message>
        <source>Visualiza el tiempo de descodificación</source>
        <translation>Zeigt die Dekodierzeit</translation>
    </message>
    <message>
        <source>Tiempo descodificación</source>
        <translation>Dekodierzeit</translation>
    </message>
    <message>
        <source>Estado del Player</source>
        <translation>Player-Status</translation>
    </message>
    <message>
        <source>Recuperar borrados</source>
        <translation>Gelöschtes zurückholen</translation>
    </message>
    <message>
        <source>Acerca de...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Creditos</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Unidades del índice</source>
        <translation>Laufwerke des Index</translation>
    </message>
    <message>
        <source>Unidades en las que se buscan proyectos que usan archivos</source>
        <translation>Laufwerke, auf denen nach Projekten gesucht wird, die Dateien verwenden</translation>
    </message>
    <message>
        <source>Usados por otros proyectos</source>
        <translation>Von anderen Projekten verwendet</translation>
    </message>
    <message>
        <source>Acceder a lista de archivos perdidos</source>
        <translation>Liste der fehlenden Dateien öffnen</translation>
    </message>
    <message>
        <source>Borrar archivos inútiles, en la ventana emergente, se puede optar borrar o no los asociados</source>
        <translation>Unbenutzte Dateien löschen; im folgenden Fenster lässt sich wählen, ob die Begleitdateien mitgelöscht werden</translation>
    </message>
    <message>
        <source>Vol</source>
        <translatorcomment>igual: die übliche Kurzform für Lautstärke am Mischpult</translatorcomment>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Proyectos (*.vip)|*.vip</source>
        <translation>Projekte (*.vip)|*.vip</translation>
    </message>
    <message>
        <source> &gt;&gt;&gt; AVISO &lt;&lt;&lt;   </source>
        <translation> &gt;&gt;&gt; WARNUNG &lt;&lt;&lt;   </translation>
    </message>
</context>
<context>
    <name>RutasDialogo</name>
    <message>
        <source>Ninguna letra de unidad lleva a: %1</source>
        <translation>Kein Laufwerksbuchstabe führt zu: %1</translation>
    </message>
</context>
<context>
    <name>SelectorIdioma</name>
    <message>
        <source>Tarvel usará este idioma la próxima vez que se inicie.</source>
        <translation>Tarvel verwendet diese Sprache ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Idioma de Tarvel</source>
        <translation>Sprache von Tarvel</translation>
    </message>
</context>
<context>
    <name>UnidadesIndice</name>
    <message>
        <source>Se buscan proyectos en las unidades marcadas: los archivos que usa cualquiera de ellos no se ofrecen para borrar, aunque esté en otra carpeta u otra unidad.

Las unidades del sistema no se marcan solas.</source>
        <translation>Auf den markierten Laufwerken sucht Tarvel Projekte: Dateien, die eines davon verwendet, werden nicht zum Löschen angeboten, wo sie auch liegen.

Systemlaufwerke sind nicht vorgewählt.</translation>
    </message>
    <message>
        <source>Unidades del índice</source>
        <translation>Laufwerke des Index</translation>
    </message>
    <message>
        <source>Cerrar sin cambiar nada</source>
        <translation>Schließen, ohne etwas zu ändern</translation>
    </message>
    <message>
        <source>Unidades en las que se buscan proyectos</source>
        <translation>Laufwerke, die nach Projekten durchsucht werden</translation>
    </message>
    <message>
        <source>Recordar las unidades marcadas</source>
        <translation>Die markierten Laufwerke merken</translation>
    </message>
    <message>
        <source>%1  (no disponible)</source>
        <translation>%1  (nicht verfügbar)</translation>
    </message>
</context>
<context>
    <name>UsadosPorOtros</name>
    <message>
        <source>      usado por %1</source>
        <translation>      verwendet von %1</translation>
    </message>
    <message>
        <source>Usados por otros proyectos</source>
        <translation>Von anderen Projekten verwendet</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Encontrados: %1 archivos que usan proyectos de otras carpetas</source>
        <translation>Gefunden: %1 Dateien, die Projekte in anderen Ordnern verwenden</translation>
    </message>
</context>
</TS>
