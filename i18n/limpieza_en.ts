<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="es_ES">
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
        <translation>With this option on, every side file
with the extensions
H2; HDP; HM2; HMP; HG2; HGP; HA2; HAP
HF2; HFP
of these audio files is deleted:
WAV; MP3; OGG; AIF
FLAC
CUE and HZ files are deleted too.
Samplitude rebuilds these files
when a project is opened.</translation>
    </message>
    <message>
        <source>Opciones de copia de seguridad</source>
        <translation>Backup options</translation>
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
        <source>Borrar lista 4 &quot;Archivos no utilizados&quot;</source>
        <translation>Delete list 4 &quot;Unused files&quot;</translation>
    </message>
    <message>
        <source>Activar para borrar los archivos no utilizados de la lista 4</source>
        <translation>Check to delete the unused files of list 4</translation>
    </message>
    <message>
        <source>Hacer copia de seguridad de archivos</source>
        <translation>Back up the files</translation>
    </message>
    <message>
        <source>Copia de seguridad de los archivos a borrar</source>
        <translation>A backup of the files to delete</translation>
    </message>
    <message>
        <source>Elegir ruta y nombre de Backup</source>
        <translation>Choose the backup&apos;s drive and name</translation>
    </message>
    <message>
        <source>Permite elegir la unidad y nombre de la carpeta de seguridad</source>
        <translation>Lets you choose the drive and the name of the backup folder</translation>
    </message>
    <message>
        <source>Borrar todos los asociados      ------&gt;</source>
        <translation>Delete all side files      ------&gt;</translation>
    </message>
    <message>
        <source>Borrar archivos asociados.</source>
        <translation>Delete the side files.</translation>
    </message>
    <message>
        <source>Acceder a la ventana Para borrar</source>
        <translation>Open the list of files to delete</translation>
    </message>
    <message>
        <source>Cerrar ventana</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Copia de seguridad en %1</source>
        <translation>Backup in %1</translation>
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
        <translation>What to do

1 - Select a drive letter
2 - Type a name for the backup folder.

The button then starts the deletion.

Click to hide.</translation>
    </message>
    <message>
        <source>Ruta para copia de seguridad</source>
        <translation>Backup location</translation>
    </message>
    <message>
        <source>Cerrar la aplicación</source>
        <translation>Close the application</translation>
    </message>
    <message>
        <source>Seleccionar solo una Unidad de disco, para copia de seguridad</source>
        <translation>Select only one drive for the backup</translation>
    </message>
    <message>
        <source>Escribir nombre de carpeta de seguridad</source>
        <translation>Type the name of the backup folder</translation>
    </message>
    <message>
        <source>Pulsar para empezar proceso de borrado, según opciones</source>
        <translation>Press to start the deletion with the chosen options</translation>
    </message>
    <message>
        <source>Escribir nombre de la carpeta de seguridad</source>
        <translation>Type the name of the backup folder</translation>
    </message>
    <message>
        <source>Solo se puede seleccionar una Unidad</source>
        <translation>Only one drive can be selected</translation>
    </message>
    <message>
        <source>Hay que escribir un nombre de carpeta</source>
        <translation>Please type a folder name</translation>
    </message>
    <message>
        <source>El nombre de la carpeta lleva caracteres no válidos</source>
        <translation>The folder name contains characters that are not allowed</translation>
    </message>
    <message>
        <source>La carpeta: %1 ya existe</source>
        <translation>The folder %1 already exists</translation>
    </message>
    <message>
        <source>Creada: %1</source>
        <translation>Created: %1</translation>
    </message>
</context>
<context>
    <name>DialogosCopia</name>
    <message>
        <source>Copiar archivo</source>
        <translation>Copy file</translation>
    </message>
</context>
<context>
    <name>ParaBorrar</name>
    <message>
        <source>Borrar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Archivos que se borraran</source>
        <translation>Files to be deleted</translation>
    </message>
    <message>
        <source>Si se activa, el item de la lista
que se clique, se reproducirá 
y aparece la barra de volumen

Los controles de volumen son los mismos
que las demás ventanas.</source>
        <translation>When checked, the list item
you click is played
and the volume bar appears

The volume controls are the same
as in the other windows.</translation>
    </message>
    <message>
        <source>Si se activa, solo simula borrar no utilizados.
Si no se activa se borran realmente los archivos 
de la lista, que no estén seleccionados. 
Los asociados se borran siempre que esté activa 
la opción en la ventana &quot;Opciones de 
seguridad&quot; 
No escribe nada en el disco: ni carpeta ni archivo log.</source>
        <translation>When checked, deleting the unused files
is only simulated.
When clear, the marked files of the list
are really deleted.
Side files are deleted whenever that option
is on in the window &quot;Backup options&quot;.
A dry run writes nothing to the disk:
no folder and no log file.</translation>
    </message>
    <message>
        <source>Al no tener niguna opción activada
Excepto:
Borrar todos los asociados

Los archivos que figuran en esta lista no se borrarán.</source>
        <translation>No option is on
except:
Delete all side files

The files in this list will not be deleted.</translation>
    </message>
    <message>
        <source>Este archivo no se puede reproducir</source>
        <translation>This file cannot be played</translation>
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
        <source>Clic On/Off para ver el Path completo</source>
        <translation>Click to show or hide the full path</translation>
    </message>
    <message>
        <source>Lo que ocupan los archivos marcados para borrar</source>
        <translation>The space the files marked for deletion take</translation>
    </message>
    <message>
        <source> Los items que estén desactivados, no se borrarán     También se pueden eliminar pulsando tecla &lt;Supr&gt;</source>
        <translation> Unchecked items will not be deleted     They can also be removed with the &lt;Del&gt; key</translation>
    </message>
    <message>
        <source>Reporducir audio de cada item -&gt;</source>
        <translation>Play each item&apos;s audio -&gt;</translation>
    </message>
    <message>
        <source>Si se activa, reproduce el item clicado</source>
        <translation>When checked, plays the item clicked</translation>
    </message>
    <message>
        <source>Simular el borrado, excepto asociados --&gt;</source>
        <translation>Dry run, except side files --&gt;</translation>
    </message>
    <message>
        <source>Si se activa, solo simula borrar no utilizados de la lista.</source>
        <translation>When checked, deleting the unused files of the list is only simulated.</translation>
    </message>
    <message>
        <source>Archivos asociados que se borrarán con la lista, y lo que ocupan</source>
        <translation>The side files that will be deleted with the list, and the space they take</translation>
    </message>
    <message>
        <source>Vol</source>
        <translatorcomment>igual: the usual short label of a volume control in audio programs</translatorcomment>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Borrar según opciones elegidas.</source>
        <translation>Delete with the chosen options.</translation>
    </message>
    <message>
        <source>Cerrar ventana</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Activar, los items de los archivos que se quieran conservar, o eliminarlos con tecla &lt;Supr&gt;</source>
        <translation>Clear the mark of the files to keep, or remove them with the &lt;Del&gt; key</translation>
    </message>
    <message>
        <source>Tamaño a borrar: %1</source>
        <translation>Size to delete: %1</translation>
    </message>
    <message>
        <source>Asociados a borrar: %1 archivos (%2)</source>
        <translation>Side files to delete: %1 (%2)</translation>
    </message>
    <message>
        <source>Archivos a borrar: %1</source>
        <translation>Files to delete: %1</translation>
    </message>
</context>
<context>
    <name>Perdidos</name>
    <message>
        <source>Ficheros perdidos</source>
        <translation>Lost files</translation>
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
        <source>Lista de archivos perdidos</source>
        <translation>List of lost files</translation>
    </message>
    <message>
        <source>Salvar este listado en un fichero tipo log </source>
        <translation>Save this list to a log file</translation>
    </message>
    <message>
        <source>Salir de la aplicación</source>
        <translation>Quit the application</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Archivos log</source>
        <translation>Log files</translation>
    </message>
    <message>
        <source>%1 ya existe.
¿Desea reemplazarlo?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>No se pudo guardar %1 (%2)</source>
        <translation>Could not save %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PiezasLimpieza</name>
    <message>
        <source>Clic para explicaciones.</source>
        <translation>Click for an explanation.</translation>
    </message>
    <message>
        <source>Clic para ocultar</source>
        <translation>Click to hide</translation>
    </message>
</context>
<context>
    <name>Recuperar</name>
    <message>
        <source>Recuperar</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Cerrar la aplicación</source>
        <translation>Close the application</translation>
    </message>
    <message>
        <source>Esta lista presenta los archivos que se han borrado</source>
        <translation>This list shows the files that were deleted</translation>
    </message>
    <message>
        <source>Abrir archivo log</source>
        <translation>Open a deletion log</translation>
    </message>
    <message>
        <source>Recuperar archivos al origen</source>
        <translation>Restore the files to where they were</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Archivos_Borrados</source>
        <translation>Archivos_Borrados deletion log</translation>
    </message>
</context>
</TS>
