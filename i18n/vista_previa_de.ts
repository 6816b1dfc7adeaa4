<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="es_ES">
<context>
    <name>InfoFile</name>
    <message>
        <source>Información</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Cerrar la aplicación</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Album: </source>
        <translatorcomment>igual: the same word in this language</translatorcomment>
        <translation>Album: </translation>
    </message>
    <message>
        <source>Artista: </source>
        <translation>Interpret: </translation>
    </message>
    <message>
        <source>Comentarios: </source>
        <translation>Kommentar: </translation>
    </message>
    <message>
        <source>Título: </source>
        <translation>Titel: </translation>
    </message>
    <message>
        <source>Año: </source>
        <translation>Jahr: </translation>
    </message>
    <message>
        <source> Tipo: Wav</source>
        <translation> Typ: WAV</translation>
    </message>
    <message>
        <source> Canales: </source>
        <translation> Kanäle: </translation>
    </message>
    <message>
        <source> Frec: </source>
        <translation> Abtastrate: </translation>
    </message>
    <message>
        <source> Bits: </source>
        <translation> Bittiefe: </translation>
    </message>
    <message>
        <source> No se reproduce sin tener instalado el codec</source>
        <translation> Ohne installierten Codec keine Wiedergabe</translation>
    </message>
    <message>
        <source> Al no poder visualizar este audio,SA se ha ocultado</source>
        <translation> Spektrum ausgeblendet, da nicht darstellbar</translation>
    </message>
    <message>
        <source> Si el contador de tiempo no se mueve
 este audio, está ocupado por otra aplicación</source>
        <translation> Bleibt der Zeitzähler stehen, ist dieses
 Audio von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>Información de este archivo: </source>
        <translation>Zu dieser Datei: </translation>
    </message>
    <message>
        <source>Este archivo no existe en la ruta: </source>
        <translation>Diese Datei existiert nicht unter dem Pfad: </translation>
    </message>
    <message>
        <source>No hay nada a reproducir</source>
        <translation>Nichts abzuspielen</translation>
    </message>
</context>
<context>
    <name>PlayList</name>
    <message>
        <source>Clic reproduce archivo clicado. tecla &lt;Espacio&gt; Play/Pausa,teclas &lt;+&gt; &lt;-&gt; Volumen, tecla &lt;Supr&gt; borra el item</source>
        <translation>Klick spielt die angeklickte Datei. &lt;Leertaste&gt; Wiedergabe/Pause, &lt;+&gt; &lt;-&gt; Lautstärke, &lt;Entf&gt; entfernt den Eintrag</translation>
    </message>
    <message>
        <source>Clic reproduce archivo clicado. tecla &lt;Espacio&gt; Play/Pausa,teclas &lt;+&gt; &lt;-&gt; Volumen</source>
        <translation>Klick spielt die angeklickte Datei. &lt;Leertaste&gt; Wiedergabe/Pause, &lt;+&gt; &lt;-&gt; Lautstärke</translation>
    </message>
    <message>
        <source>Play List</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source> Play list </source>
        <translation> Playlist </translation>
    </message>
    <message>
        <source>Clic bot.izq. borra toda la lista</source>
        <translation>Linksklick leert die ganze Liste</translation>
    </message>
    <message>
        <source>Cierra PlayList</source>
        <translation>Playlist schließen</translation>
    </message>
    <message>
        <source>Minimizar a barra de tareas</source>
        <translation>In die Taskleiste minimieren</translation>
    </message>
    <message>
        <source>Se puede arrastrar uno o varios 
archivos de audio desde el 
Explorador de Windows, 
seleccionando con Crt+E todos los 
archivos de una carpeta sean o no 
de audio. 
Solo se cargaran archivos de audio 
reproducibles, el resto se discrimina. 
</source>
        <translation>Sie können eine oder mehrere 
Audiodateien aus dem Windows-
Explorer hierher ziehen; Strg+A 
wählt alle Dateien eines 
Ordners, ob Audio oder nicht. 
Nur abspielbare Audiodateien 
werden geladen, der Rest wird 
übergangen. 
</translation>
    </message>
    <message>
        <source>Clic para explicaciones.</source>
        <translation>Klicken für Hilfe.</translation>
    </message>
    <message>
        <source>Act/desactivar ToolTip lista.</source>
        <translation>Listen-Tooltips ein/aus.</translation>
    </message>
    <message>
        <source>Activar/desactivar ToolTip de listado.</source>
        <translation>Tooltips der Liste ein- oder ausschalten.</translation>
    </message>
    <message>
        <source>%1 archivos de audio</source>
        <translation>%1 Audiodateien</translation>
    </message>
    <message>
        <source>%1 Proyectos Vips</source>
        <translation>%1 VIP-Projekte</translation>
    </message>
    <message>
        <source>El archivo: 
%1
No existe</source>
        <translation>Die Datei: 
%1
existiert nicht</translation>
    </message>
    <message>
        <source>El archivo de audio: 
%1
que figura como: %2
En el proyecto: %3 se encuentra en la ruta: 
%4</source>
        <translation>Die Audiodatei: 
%1
eingetragen unter: %2
im Projekt: %3 liegt im Pfad: 
%4</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>Error! en fichero</source>
        <translation>Fehler in der Datei!</translation>
    </message>
    <message>
        <source> %1 Kbaud </source>
        <translation> %1 kbit/s</translation>
    </message>
    <message>
        <source>Archivos (%1)</source>
        <translation>Audiodateien (%1)</translation>
    </message>
    <message>
        <source>Player</source>
        <translatorcomment>igual: the window&apos;s proper name</translatorcomment>
        <translation>Player</translation>
    </message>
    <message>
        <source>Tiemp trancurrido</source>
        <translation>Verstrichene Zeit</translation>
    </message>
    <message>
        <source>Titulo y duración</source>
        <translation>Titel und Dauer</translation>
    </message>
    <message>
        <source>Nivel volumen</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Velocidad en Kilobaudios</source>
        <translation>Bitrate in kbit/s</translation>
    </message>
    <message>
        <source>Arrastrar para cambiar posición de audio.</source>
        <translation>Ziehen, um die Wiedergabeposition zu ändern.</translation>
    </message>
    <message>
        <source>Clic en posición X , o arrastrar fader. Play/Pausa con espacio, Volumen teclas + -</source>
        <translation>Position anklicken oder Fader ziehen. Leertaste: Wiedergabe/Pause, Tasten + -: Lautstärke</translation>
    </message>
    <message>
        <source>Play/Pausa</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Pausa/Play</source>
        <translation>Pause/Wiedergabe</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Abrir archivo de audio</source>
        <translation>Audiodatei öffnen</translation>
    </message>
    <message>
        <source>Abre/cierra PlayList</source>
        <translation>Playlist öffnen/schließen</translation>
    </message>
    <message>
        <source>Abre/cierra Spectrómetro</source>
        <translation>Spektrumanalysator öffnen/schließen</translation>
    </message>
    <message>
        <source>Minimizar a barra de tareas</source>
        <translation>In die Taskleiste minimieren</translation>
    </message>
    <message>
        <source>Cerrar la aplicación</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>SA</name>
    <message>
        <source>Espectrómetro</source>
        <translation>Spektrumanalysator</translation>
    </message>
    <message>
        <source>Spectral VU</source>
        <translatorcomment>igual: the name of the display, English already</translatorcomment>
        <translation>Spectral VU</translation>
    </message>
    <message>
        <source>Tiempo transcurrido</source>
        <translation>Verstrichene Zeit</translation>
    </message>
    <message>
        <source>Minimizar a barra de tareas</source>
        <translation>In die Taskleiste minimieren</translation>
    </message>
    <message>
        <source>Cerrar la aplicación</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Tecla &lt;Espacio&gt; Play/Pausa,teclas &lt;+&gt; &lt;-&gt; Volumen</source>
        <translation>&lt;Leertaste&gt;: Wiedergabe/Pause, Tasten &lt;+&gt; &lt;-&gt;: Lautstärke</translation>
    </message>
</context>
<context>
    <name>VistaPrevia</name>
    <message>
        <source> &gt;&gt;&gt; AVISO &lt;&lt;&lt;   Este archivo no es reproducible</source>
        <translation> &gt;&gt;&gt; WARNUNG &lt;&lt;&lt;   Diese Datei kann nicht abgespielt werden</translation>
    </message>
</context>
</TS>
