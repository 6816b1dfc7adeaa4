<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="es_ES">
<context>
    <name>Acerca</name>
    <message>
        <source>Acerca de...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Versión: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Aplicación para la limpieza de proyectos</source>
        <translation>An application for cleaning up projects</translation>
    </message>
    <message>
        <source>Para Samplitude/Sequoia</source>
        <translation>For Samplitude/Sequoia</translation>
    </message>
    <message>
        <source>Cerrar la aplicación</source>
        <translation>Close the application</translation>
    </message>
</context>
<context>
    <name>Dialogos</name>
    <message>
        <source>Proyecto Samplitude/Sequoia</source>
        <translation>Samplitude/Sequoia project</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translatorcomment>igual: the same word in English</translatorcomment>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 ya existe.
¿Desea reemplazarlo?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Buscar en:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Carpeta:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Tipo:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Elegir</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>EleccionRevision</name>
    <message>
        <source>Archivos a borrar: %1</source>
        <translation>Files to delete: %1</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Clic bot.iqz. reproduce archivo clicado. Clic bot.dcho. carga todos los archivos en PlayList</source>
        <translation>Left click plays the file clicked. Right click loads all the files into the PlayList</translation>
    </message>
    <message>
        <source>Clic bot.iqz. reproduce archivo clicado. Clic botón dcho. carga todos los archivos en PlayList</source>
        <translation>Left click plays the file clicked. Right click loads all the files into the PlayList</translation>
    </message>
    <message>
        <source>Lista de proyectos en la Carpeta, doble clic en un item, descodifica ese proyecto</source>
        <translation>Projects in the folder. Double-click one to analyze that project</translation>
    </message>
    <message>
        <source>Clic On/Off para ver el Path completo</source>
        <translation>Click to show or hide the full path</translation>
    </message>
    <message>
        <source>Cerrar la aplicación</source>
        <translation>Close the application</translation>
    </message>
    <message>
        <source>Minimizar a barra de tareas</source>
        <translation>Minimize to the taskbar</translation>
    </message>
    <message>
        <source>Abrir carpeta de proyectos</source>
        <translation>Open a project folder</translation>
    </message>
    <message>
        <source>Incluir subcarpetas</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>Incluye los Vip de subcarpetas</source>
        <translation>Includes the Vip projects of subfolders</translation>
    </message>
    <message>
        <source>Incluir Vip_BAK</source>
        <translation>Include Vip_BAK</translation>
    </message>
    <message>
        <source>Si está activado incluye los backup de Vip&apos;s</source>
        <translation>When ticked, includes the backups of Vip projects</translation>
    </message>
    <message>
        <source>Resetea todos los datos.</source>
        <translation>Clears all the data.</translation>
    </message>
    <message>
        <source>Cancelar descodificación en curso.</source>
        <translation>Cancel the decoding in progress.</translation>
    </message>
    <message>
        <source>Player ON/OFF</source>
        <translatorcomment>igual: Player is the name of the window; ON/OFF is English</translatorcomment>
        <translation>Player ON/OFF</translation>
    </message>
    <message>
        <source>Player automático</source>
        <translation>Play automatically</translation>
    </message>
    <message>
        <source>Activado, al clicar en cualquira de  listas con archivos de audio, aparece el Player.</source>
        <translation>When ticked, a click on any of the lists of audio files brings up the Player.</translation>
    </message>
    <message>
        <source>Ver tooltips de listas</source>
        <translation>Show list tooltips</translation>
    </message>
    <message>
        <source>Ver o no, los tooltips de las 4 listas</source>
        <translation>Shows or hides the tooltips of the 4 lists</translation>
    </message>
    <message>
        <source>Clic para ocultar</source>
        <translation>Click to hide</translation>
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
        <translation>One or more Vip files can be dragged
(drag and drop) onto this list
from the file manager.
If all the files of a folder
are selected with Ctrl+A,
Vip files or not,
only the valid ones
are loaded.
A folder can be dragged too:
its Vip files will be loaded.

Once read...  click here
</translation>
    </message>
    <message>
        <source>Descodificando datos... esperar a que termine.</source>
        <translation>Decoding data... please wait until it finishes.</translation>
    </message>
    <message>
        <source>Clic para ocultar esta información</source>
        <translation>Click to hide this information</translation>
    </message>
    <message>
        <source>Clic para explicaciones.</source>
        <translation>Click for explanations.</translation>
    </message>
    <message>
        <source>Visualiza el tiempo total invertido</source>
        <translation>Shows the total time taken</translation>
    </message>
    <message>
        <source>Visualiza el tiempo de descodificación</source>
        <translation>Shows the decoding time</translation>
    </message>
    <message>
        <source>Tiempo descodificación</source>
        <translation>Decoding time</translation>
    </message>
    <message>
        <source>Estado del Player</source>
        <translation>Player status</translation>
    </message>
    <message>
        <source>Recuperar borrados</source>
        <translation>Restore deleted files</translation>
    </message>
    <message>
        <source>Acerca de...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Creditos</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Unidades del índice</source>
        <translation>Index drives</translation>
    </message>
    <message>
        <source>Unidades en las que se buscan proyectos que usan archivos</source>
        <translation>Drives searched for projects that use files</translation>
    </message>
    <message>
        <source>Usados por otros proyectos</source>
        <translation>Used by other projects</translation>
    </message>
    <message>
        <source>Acceder a lista de archivos perdidos</source>
        <translation>Open the list of lost files</translation>
    </message>
    <message>
        <source>Borrar archivos inútiles, en la ventana emergente, se puede optar borrar o no los asociados</source>
        <translation>Delete unused files; the window that opens lets you choose whether their side files go too</translation>
    </message>
    <message>
        <source>Vol</source>
        <translatorcomment>igual: the usual short form of volume in English</translatorcomment>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Proyectos (*.vip)|*.vip</source>
        <translation>Projects (*.vip)|*.vip</translation>
    </message>
    <message>
        <source> &gt;&gt;&gt; AVISO &lt;&lt;&lt;   </source>
        <translation> &gt;&gt;&gt; WARNING &lt;&lt;&lt;   </translation>
    </message>
</context>
<context>
    <name>RutasDialogo</name>
    <message>
        <source>Ninguna letra de unidad lleva a: %1</source>
        <translation>No drive letter leads to: %1</translation>
    </message>
</context>
<context>
    <name>SelectorIdioma</name>
    <message>
        <source>Tarvel usará este idioma la próxima vez que se inicie.</source>
        <translation>Tarvel will use this language the next time it starts.</translation>
    </message>
    <message>
        <source>Idioma de Tarvel</source>
        <translation>Tarvel&apos;s language</translation>
    </message>
</context>
<context>
    <name>UnidadesIndice</name>
    <message>
        <source>Se buscan proyectos en las unidades marcadas: los archivos que usa cualquiera de ellos no se ofrecen para borrar, aunque esté en otra carpeta u otra unidad.

Las unidades del sistema no se marcan solas.</source>
        <translation>Projects are searched for on the ticked drives: the files any of them uses are not offered for deletion, even in another folder or on another drive.

The system drives are not ticked by default.</translation>
    </message>
    <message>
        <source>Unidades del índice</source>
        <translation>Index drives</translation>
    </message>
    <message>
        <source>Cerrar sin cambiar nada</source>
        <translation>Close without changing anything</translation>
    </message>
    <message>
        <source>Unidades en las que se buscan proyectos</source>
        <translation>Drives searched for projects</translation>
    </message>
    <message>
        <source>Recordar las unidades marcadas</source>
        <translation>Remember the ticked drives</translation>
    </message>
    <message>
        <source>%1  (no disponible)</source>
        <translation>%1  (not available)</translation>
    </message>
</context>
<context>
    <name>UsadosPorOtros</name>
    <message>
        <source>      usado por %1</source>
        <translation>      used by %1</translation>
    </message>
    <message>
        <source>Usados por otros proyectos</source>
        <translation>Used by other projects</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Encontrados: %1 archivos que usan proyectos de otras carpetas</source>
        <translation>Found: %1 files used by projects in other folders</translation>
    </message>
</context>
</TS>
