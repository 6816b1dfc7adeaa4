<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="es_ES">
<context>
    <name>BorradoConsola</name>
    <message>
        <source>La carpeta %1 ya existe: la copia de seguridad va a una carpeta nueva</source>
        <translation>The folder %1 already exists: the backup goes into a new folder</translation>
    </message>
    <message>
        <source>No existe la carpeta %1</source>
        <translation>The folder %1 does not exist</translation>
    </message>
    <message>
        <source>La lista 4 no se ofrece para borrar: nada borrado</source>
        <translation>List 4 is not offered for deletion: nothing deleted</translation>
    </message>
    <message>
        <source> &gt;&gt; No hay archivos marcados para borrar &lt;&lt; </source>
        <translation> &gt;&gt; No files marked for deletion &lt;&lt; </translation>
    </message>
    <message>
        <source>Sin ventana no se puede elegir otra carpeta: --copia CARPETA nombra una nueva. Nada borrado</source>
        <translation>Without a window no other folder can be chosen: --copia FOLDER names a new one. Nothing deleted</translation>
    </message>
    <message>
        <source>Nada borrado: --si responde que sí</source>
        <translation>Nothing deleted: --si answers yes</translation>
    </message>
    <message>
        <source>%1 archivos se quedan sin marcar: no se pudo leer un proyecto de su carpeta</source>
        <translation>%1 files stay unmarked: a project in their folder could not be read</translation>
    </message>
</context>
<context>
    <name>ProgramaTarvel</name>
    <message>
        <source>uso: tarvel [--idioma es|en|de] [PROYECTO.vip]
     tarvel --version | --help

Abre la ventana principal de Tarvel y, si se nombra, analiza el proyecto PROYECTO.vip
como si se hubiera elegido con el botón Abrir. Las letras de unidad de los proyectos
se resuelven con el prefijo de Wine ($WINEPREFIX, o ~/.wine).

El idioma es el elegido en el programa o, si no se ha elegido, el del sistema
(LANGUAGE, LC_ALL, LC_MESSAGES, LANG); --idioma lo cambia solo para esta vez.

Salida: 0 al salir del programa, 2 argumentos no válidos.
</source>
        <translation>usage: tarvel [--idioma es|en|de] [PROJECT.vip]
       tarvel --version | --help

Opens Tarvel&apos;s main window and, when one is named, analyzes the project PROJECT.vip
as if it had been chosen with the Open button. The drive letters of the projects
are resolved through the Wine prefix ($WINEPREFIX, or ~/.wine).

The language is the one chosen in the program or, when none was chosen, the system&apos;s
(LANGUAGE, LC_ALL, LC_MESSAGES, LANG); --idioma changes it for this run only.

Exit status: 0 on leaving the program, 2 invalid arguments.
</translation>
    </message>
    <message>
        <source>idioma no válido: %1</source>
        <translation>invalid language: %1</translation>
    </message>
    <message>
        <source>argumento no válido: %1</source>
        <translation>invalid argument: %1</translation>
    </message>
    <message>
        <source>un solo proyecto</source>
        <translation>only one project</translation>
    </message>
</context>
<context>
    <name>TarvelDemo</name>
    <message>
        <source>no se pudo escribir %1</source>
        <translation>could not write %1</translation>
    </message>
    <message>
        <source>uso: tarvel-demo CARPETA</source>
        <translation>usage: tarvel-demo FOLDER</translation>
    </message>
    <message>
        <source>%1 ya existe y no es un archivo de demostración</source>
        <translation>%1 already exists and is not a demonstration archive</translation>
    </message>
</context>
<context>
    <name>TarvelScan</name>
    <message>
        <source>uso: tarvel-scan [--json] [--unidad L=DIR]... [--raiz L:]... [--sin-indice]
                 [--subcarpetas] [--bak] --abrir PROYECTO
     tarvel-scan [--json] [--unidad L=DIR]... [--raiz L:]... [--sin-indice]
                 --soltar ITEM [ITEM...]
     tarvel-scan --borrar [--copia CARPETA | --sin-copia] [--simular] [--asociados]
                 [--si] [--unidad L=DIR]... [--raiz L:]... [--sin-indice]
                 [--subcarpetas] [--bak] --abrir PROYECTO | --soltar ITEM [ITEM...]
     tarvel-scan --version | --help

  --idioma es|en|de
                  los textos en español (sin ella), inglés o alemán; las claves y
                  los valores de --json no cambian, sí el texto de sus avisos
  --unidad L=DIR  la letra de unidad L es la carpeta DIR (sustituye a las del sistema)
  --raiz L:       el índice de proyectos recorre la unidad L (se repite; por defecto,
                  todas menos las del sistema)
  --sin-indice    solo protegen los proyectos de las carpetas analizadas
  --subcarpetas   &quot;Incluir subcarpetas&quot;
  --bak           &quot;Incluir Vip_BAK&quot;
  --abrir         abre un proyecto (ruta con letra de unidad, o ruta de este sistema)
  --soltar        suelta archivos o carpetas sobre la lista de proyectos
  --json          lo hallado como un documento JSON: proyectos con sus referencias,
                  no utilizados, laterales, perdidos, ilegibles, avisos y totales

  --borrar        tras el análisis, borra los archivos de la lista 4 que la ventana de
                  revisión marca (no los de la carpeta de un proyecto ilegible); escribe
                  el rótulo final, y en la salida de errores lo que no se borró y por qué
  --copia CARPETA la carpeta de copia de seguridad, nueva (su carpeta madre existe); sin
                  ella, L:\Back (L, la unidad del proyecto), que no debe existir
  --sin-copia     borra sin copia de seguridad ni log; solo con --si
  --si            responde que sí a &quot;¿Continuar?&quot; (sin ella, la respuesta es no)
  --simular       &quot;Simular el borrado&quot;: cuenta, no escribe nada en ningún disco
  --asociados     &quot;Borrar todos los asociados&quot; (H2, HDP, CUE...)

Salida: 0 hecho (con --borrar: todo lo pedido borrado, o simulado), 1 proyecto rechazado
o inexistente (el aviso va a la salida de errores), 2 argumentos no válidos, 3 no se pudo
escribir el resultado, 4 algunos archivos de la lista 4 se quedan (no se pudieron borrar,
o estaban sin marcar), 5 borrado rechazado, nada borrado (proyectos cambiados, la
carpeta de copia ya existe, respuesta no, lista 4 no ofrecida).
</source>
        <translation>usage: tarvel-scan [--json] [--unidad L=DIR]... [--raiz L:]... [--sin-indice]
                   [--subcarpetas] [--bak] --abrir PROJECT
       tarvel-scan [--json] [--unidad L=DIR]... [--raiz L:]... [--sin-indice]
                   --soltar ITEM [ITEM...]
       tarvel-scan --borrar [--copia FOLDER | --sin-copia] [--simular] [--asociados]
                   [--si] [--unidad L=DIR]... [--raiz L:]... [--sin-indice]
                   [--subcarpetas] [--bak] --abrir PROJECT | --soltar ITEM [ITEM...]
       tarvel-scan --version | --help

  --idioma es|en|de
                  the texts in Spanish (without it), English or German; the keys and
                  values of --json do not change, the texts of its warnings do
  --unidad L=DIR  drive letter L is the folder DIR (replaces the system&apos;s drives)
  --raiz L:       the project index walks drive L (may be repeated; by default, every
                  drive but the system ones)
  --sin-indice    only the projects of the folders analyzed protect their files
  --subcarpetas   &quot;Include subfolders&quot;
  --bak           &quot;Include Vip_BAK&quot;
  --abrir         opens a project (a path with a drive letter, or a path of this system)
  --soltar        drops files or folders onto the list of projects
  --json          what was found, as one JSON document: projects with their references,
                  unused files, side files, lost files, unreadable projects, warnings
                  and totals

  --borrar        after the analysis, deletes the files of list 4 that the review window
                  marks (not those in the folder of an unreadable project); writes the
                  final caption, and to standard error what was not deleted and why
  --copia FOLDER  the backup folder, a new one (its parent folder exists); without it,
                  L:\Back (L, the project&apos;s drive), which must not exist
  --sin-copia     deletes with no backup and no deletion log; only with --si
  --si            answers yes to the question before deleting without a backup (without
                  it, the answer is no)
  --simular       dry run: counts, writes nothing to any disk
  --asociados     also deletes all side files (H2, HDP, CUE...)

Exit status: 0 done (with --borrar: everything asked for deleted, or a dry run), 1 project
refused or missing (the warning goes to standard error), 2 invalid arguments, 3 the result
could not be written, 4 some files of list 4 stay (could not be deleted, or were left
unmarked), 5 deletion refused, nothing deleted (projects changed, the backup folder exists
already, the answer no, list 4 not offered).
</translation>
    </message>
    <message>
        <source>%1 necesita un valor</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>--unidad espera L=DIR: %1</source>
        <translation>--unidad expects L=DIR: %1</translation>
    </message>
    <message>
        <source>--raiz espera una letra de unidad, L: : %1</source>
        <translation>--raiz expects a drive letter, L: : %1</translation>
    </message>
    <message>
        <source>un solo --abrir</source>
        <translation>only one --abrir</translation>
    </message>
    <message>
        <source>idioma no válido: %1</source>
        <translation>invalid language: %1</translation>
    </message>
    <message>
        <source>argumento no válido: %1</source>
        <translation>invalid argument: %1</translation>
    </message>
    <message>
        <source>hace falta --abrir o --soltar, uno de los dos</source>
        <translation>--abrir or --soltar is needed, one of the two</translation>
    </message>
    <message>
        <source>--soltar necesita al menos un elemento</source>
        <translation>--soltar needs at least one item</translation>
    </message>
    <message>
        <source>--raiz no vale con --sin-indice</source>
        <translation>--raiz is not allowed with --sin-indice</translation>
    </message>
    <message>
        <source>--subcarpetas y --bak solo valen con --abrir</source>
        <translation>--subcarpetas and --bak are only allowed with --abrir</translation>
    </message>
    <message>
        <source>--copia, --sin-copia, --simular, --asociados y --si solo valen con --borrar</source>
        <translation>--copia, --sin-copia, --simular, --asociados and --si are only allowed with --borrar</translation>
    </message>
    <message>
        <source>--copia y --sin-copia no valen juntas</source>
        <translation>--copia and --sin-copia are not allowed together</translation>
    </message>
    <message>
        <source>--json no vale con --borrar</source>
        <translation>--json is not allowed with --borrar</translation>
    </message>
    <message>
        <source>ninguna unidad lleva a %1</source>
        <translation>no drive leads to %1</translation>
    </message>
    <message>
        <source>%1. Nada borrado</source>
        <translation>%1. Nothing deleted</translation>
    </message>
    <message>
        <source>No se pudo leer el proyecto: %1</source>
        <translation>Could not read the project: %1</translation>
    </message>
</context>
<context>
    <name>VentanasConsola</name>
    <message>
        <source>sí</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translatorcomment>igual: the English answer is the same word as the Spanish one</translatorcomment>
        <translation>no</translation>
    </message>
</context>
</TS>
