<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="es_ES">
<context>
    <name>InfoFile</name>
    <message>
        <source>Información</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Cerrar la aplicación</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Album: </source>
        <translatorcomment>igual: the same word in this language</translatorcomment>
        <translation>Album: </translation>
    </message>
    <message>
        <source>Artista: </source>
        <translation>Artist: </translation>
    </message>
    <message>
        <source>Comentarios: </source>
        <translation>Comments: </translation>
    </message>
    <message>
        <source>Título: </source>
        <translation>Title: </translation>
    </message>
    <message>
        <source>Año: </source>
        <translation>Year: </translation>
    </message>
    <message>
        <source> Tipo: Wav</source>
        <translation> Type: WAV</translation>
    </message>
    <message>
        <source> Canales: </source>
        <translation> Channels: </translation>
    </message>
    <message>
        <source> Frec: </source>
        <translation> Sample rate: </translation>
    </message>
    <message>
        <source> Bits: </source>
        <translation> Bit depth: </translation>
    </message>
    <message>
        <source> No se reproduce sin tener instalado el codec</source>
        <translation> Does not play without the codec installed</translation>
    </message>
    <message>
        <source> Al no poder visualizar este audio,SA se ha ocultado</source>
        <translation> Spectrum hidden: it cannot show this audio</translation>
    </message>
    <message>
        <source> Si el contador de tiempo no se mueve
 este audio, está ocupado por otra aplicación</source>
        <translation> If the time counter does not move,
 another program is using this audio</translation>
    </message>
    <message>
        <source>Información de este archivo: </source>
        <translation>About this file: </translation>
    </message>
    <message>
        <source>Este archivo no existe en la ruta: </source>
        <translation>This file does not exist at the path: </translation>
    </message>
    <message>
        <source>No hay nada a reproducir</source>
        <translation>Nothing to play</translation>
    </message>
</context>
<context>
    <name>PlayList</name>
    <message>
        <source>Clic reproduce archivo clicado. tecla &lt;Espacio&gt; Play/Pausa,teclas &lt;+&gt; &lt;-&gt; Volumen, tecla &lt;Supr&gt; borra el item</source>
        <translation>Click plays the clicked file. &lt;Space&gt; play/pause, &lt;+&gt; &lt;-&gt; volume, &lt;Del&gt; removes the entry</translation>
    </message>
    <message>
        <source>Clic reproduce archivo clicado. tecla &lt;Espacio&gt; Play/Pausa,teclas &lt;+&gt; &lt;-&gt; Volumen</source>
        <translation>Click plays the clicked file. &lt;Space&gt; play/pause, &lt;+&gt; &lt;-&gt; volume</translation>
    </message>
    <message>
        <source>Play List</source>
        <translatorcomment>igual: the window&apos;s name is English already</translatorcomment>
        <translation>Play List</translation>
    </message>
    <message>
        <source> Play list </source>
        <translatorcomment>igual: the window&apos;s name is English already</translatorcomment>
        <translation> Play list </translation>
    </message>
    <message>
        <source>Clic bot.izq. borra toda la lista</source>
        <translation>Left-click empties the whole list</translation>
    </message>
    <message>
        <source>Cierra PlayList</source>
        <translation>Close the play list</translation>
    </message>
    <message>
        <source>Minimizar a barra de tareas</source>
        <translation>Minimize to the taskbar</translation>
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
        <translation>You can drag one or more 
audio files here from 
Windows Explorer; Ctrl+A 
selects all the files of a 
folder, audio or not. 
Only playable audio files 
are loaded, the rest are 
left out. 
</translation>
    </message>
    <message>
        <source>Clic para explicaciones.</source>
        <translation>Click for help.</translation>
    </message>
    <message>
        <source>Act/desactivar ToolTip lista.</source>
        <translation>List tooltips on/off.</translation>
    </message>
    <message>
        <source>Activar/desactivar ToolTip de listado.</source>
        <translation>Turn the list&apos;s tooltips on or off.</translation>
    </message>
    <message>
        <source>%1 archivos de audio</source>
        <translation>%1 audio files</translation>
    </message>
    <message>
        <source>%1 Proyectos Vips</source>
        <translation>%1 VIP projects</translation>
    </message>
    <message>
        <source>El archivo: 
%1
No existe</source>
        <translation>The file: 
%1
does not exist</translation>
    </message>
    <message>
        <source>El archivo de audio: 
%1
que figura como: %2
En el proyecto: %3 se encuentra en la ruta: 
%4</source>
        <translation>The audio file: 
%1
listed under: %2
in the project: %3 is at the path: 
%4</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>Error! en fichero</source>
        <translation>Error in the file!</translation>
    </message>
    <message>
        <source> %1 Kbaud </source>
        <translation> %1 kbps </translation>
    </message>
    <message>
        <source>Archivos (%1)</source>
        <translation>Audio files (%1)</translation>
    </message>
    <message>
        <source>Player</source>
        <translatorcomment>igual: the window&apos;s proper name</translatorcomment>
        <translation>Player</translation>
    </message>
    <message>
        <source>Tiemp trancurrido</source>
        <translation>Elapsed time</translation>
    </message>
    <message>
        <source>Titulo y duración</source>
        <translation>Title and duration</translation>
    </message>
    <message>
        <source>Nivel volumen</source>
        <translation>Volume level</translation>
    </message>
    <message>
        <source>Velocidad en Kilobaudios</source>
        <translation>Bit rate in kbps</translation>
    </message>
    <message>
        <source>Arrastrar para cambiar posición de audio.</source>
        <translation>Drag to change the playback position.</translation>
    </message>
    <message>
        <source>Clic en posición X , o arrastrar fader. Play/Pausa con espacio, Volumen teclas + -</source>
        <translation>Click a position or drag the fader. Space: play/pause, + - keys: volume</translation>
    </message>
    <message>
        <source>Play/Pausa</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>Pausa/Play</source>
        <translation>Pause/Play</translation>
    </message>
    <message>
        <source>Stop</source>
        <translatorcomment>igual: the transport&apos;s word is English already</translatorcomment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Abrir archivo de audio</source>
        <translation>Open audio file</translation>
    </message>
    <message>
        <source>Abre/cierra PlayList</source>
        <translation>Open/close the play list</translation>
    </message>
    <message>
        <source>Abre/cierra Spectrómetro</source>
        <translation>Open/close the spectrum analyzer</translation>
    </message>
    <message>
        <source>Minimizar a barra de tareas</source>
        <translation>Minimize to the taskbar</translation>
    </message>
    <message>
        <source>Cerrar la aplicación</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>SA</name>
    <message>
        <source>Espectrómetro</source>
        <translation>Spectrum analyzer</translation>
    </message>
    <message>
        <source>Spectral VU</source>
        <translatorcomment>igual: the name of the display, English already</translatorcomment>
        <translation>Spectral VU</translation>
    </message>
    <message>
        <source>Tiempo transcurrido</source>
        <translation>Elapsed time</translation>
    </message>
    <message>
        <source>Minimizar a barra de tareas</source>
        <translation>Minimize to the taskbar</translation>
    </message>
    <message>
        <source>Cerrar la aplicación</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tecla &lt;Espacio&gt; Play/Pausa,teclas &lt;+&gt; &lt;-&gt; Volumen</source>
        <translation>&lt;Space&gt; key: play/pause, &lt;+&gt; &lt;-&gt; keys: volume</translation>
    </message>
</context>
<context>
    <name>VistaPrevia</name>
    <message>
        <source> &gt;&gt;&gt; AVISO &lt;&lt;&lt;   Este archivo no es reproducible</source>
        <translation> &gt;&gt;&gt; WARNING &lt;&lt;&lt;   This file cannot be played</translation>
    </message>
</context>
</TS>
