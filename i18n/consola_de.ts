<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="es_ES">
<context>
    <name>BorradoConsola</name>
    <message>
        <source>La carpeta %1 ya existe: la copia de seguridad va a una carpeta nueva</source>
        <translation>Der Ordner %1 existiert bereits: Die Sicherung kommt in einen neuen Ordner</translation>
    </message>
    <message>
        <source>No existe la carpeta %1</source>
        <translation>Der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>La lista 4 no se ofrece para borrar: nada borrado</source>
        <translation>Liste 4 wird nicht zum Löschen angeboten: nichts gelöscht</translation>
    </message>
    <message>
        <source> &gt;&gt; No hay archivos marcados para borrar &lt;&lt; </source>
        <translation> &gt;&gt; Keine Dateien zum Löschen markiert &lt;&lt; </translation>
    </message>
    <message>
        <source>Sin ventana no se puede elegir otra carpeta: --copia CARPETA nombra una nueva. Nada borrado</source>
        <translation>Ohne Fenster lässt sich kein anderer Ordner wählen: --copia ORDNER nennt einen neuen. Nichts gelöscht</translation>
    </message>
    <message>
        <source>Nada borrado: --si responde que sí</source>
        <translation>Nichts gelöscht: --si antwortet mit Ja</translation>
    </message>
    <message>
        <source>%1 archivos se quedan sin marcar: no se pudo leer un proyecto de su carpeta</source>
        <translation>%1 Dateien bleiben unmarkiert: Ein Projekt in ihrem Ordner ließ sich nicht lesen</translation>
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
        <translation>Aufruf: tarvel [--idioma es|en|de] [PROJEKT.vip]
        tarvel --version | --help

Öffnet das Hauptfenster von Tarvel und analysiert, falls angegeben, das Projekt
PROJEKT.vip, als wäre es mit der Schaltfläche Öffnen gewählt worden. Die
Laufwerksbuchstaben der Projekte werden über das Wine-Präfix aufgelöst
($WINEPREFIX oder ~/.wine).

Die Sprache ist die im Programm gewählte oder, falls keine gewählt wurde, die des
Systems (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); --idioma ändert sie nur für diesen Aufruf.

Exit-Status: 0 beim Verlassen des Programms, 2 ungültige Argumente.
</translation>
    </message>
    <message>
        <source>idioma no válido: %1</source>
        <translation>ungültige Sprache: %1</translation>
    </message>
    <message>
        <source>argumento no válido: %1</source>
        <translation>ungültiges Argument: %1</translation>
    </message>
    <message>
        <source>un solo proyecto</source>
        <translation>nur ein Projekt</translation>
    </message>
</context>
<context>
    <name>TarvelDemo</name>
    <message>
        <source>no se pudo escribir %1</source>
        <translation>%1 ließ sich nicht schreiben</translation>
    </message>
    <message>
        <source>uso: tarvel-demo CARPETA</source>
        <translation>Aufruf: tarvel-demo ORDNER</translation>
    </message>
    <message>
        <source>%1 ya existe y no es un archivo de demostración</source>
        <translation>%1 existiert bereits und ist kein Demo-Archiv</translation>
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
        <translation>Aufruf: tarvel-scan [--json] [--unidad L=ORDNER]... [--raiz L:]... [--sin-indice]
                    [--subcarpetas] [--bak] --abrir PROJEKT
        tarvel-scan [--json] [--unidad L=ORDNER]... [--raiz L:]... [--sin-indice]
                    --soltar ELEMENT [ELEMENT...]
        tarvel-scan --borrar [--copia ORDNER | --sin-copia] [--simular] [--asociados]
                    [--si] [--unidad L=ORDNER]... [--raiz L:]... [--sin-indice]
                    [--subcarpetas] [--bak] --abrir PROJEKT | --soltar ELEMENT [ELEMENT...]
        tarvel-scan --version | --help

  --idioma es|en|de
                     die Texte auf Spanisch (ohne die Option), Englisch oder Deutsch;
                     Schlüssel und Werte von --json bleiben gleich, die Texte seiner
                     Warnungen nicht
  --unidad L=ORDNER  Laufwerksbuchstabe L ist der Ordner ORDNER (ersetzt die des Systems)
  --raiz L:          der Projektindex durchsucht Laufwerk L (wiederholbar; sonst alle
                     Laufwerke außer den Systemlaufwerken)
  --sin-indice       nur die Projekte der analysierten Ordner schützen ihre Dateien
  --subcarpetas      „Unterordner einbeziehen“
  --bak              „Vip_BAK einbeziehen“
  --abrir            öffnet ein Projekt (Pfad mit Laufwerksbuchstaben oder Pfad dieses
                     Systems)
  --soltar           legt Dateien oder Ordner auf der Projektliste ab
  --json             das Gefundene als ein JSON-Dokument: Projekte mit ihren Verweisen,
                     unbenutzte Dateien, Begleitdateien, fehlende Dateien, unlesbare
                     Projekte, Warnungen und Summen

  --borrar           löscht nach der Analyse die Dateien der Liste 4, die das Prüffenster
                     markiert (nicht die im Ordner eines unlesbaren Projekts); schreibt die
                     Schlussmeldung und auf die Standardfehlerausgabe, was nicht gelöscht
                     wurde und warum
  --copia ORDNER     der Sicherungsordner, ein neuer (sein übergeordneter Ordner existiert);
                     ohne die Option L:\Back (L: das Laufwerk des Projekts), der nicht
                     existieren darf
  --sin-copia        löscht ohne Sicherung und ohne Löschprotokoll; nur mit --si
  --si               beantwortet die Frage vor dem Löschen ohne Sicherung mit Ja (ohne
                     die Option lautet die Antwort Nein)
  --simular          Probelauf: zählt, schreibt nichts auf irgendein Laufwerk
  --asociados        löscht auch alle Begleitdateien (H2, HDP, CUE...)

Exit-Status: 0 erledigt (mit --borrar: alles Verlangte gelöscht, oder Probelauf), 1 Projekt
abgelehnt oder nicht vorhanden (die Warnung geht auf die Standardfehlerausgabe), 2 ungültige
Argumente, 3 Ergebnis ließ sich nicht schreiben, 4 einige Dateien der Liste 4 bleiben (ließen
sich nicht löschen oder waren nicht markiert), 5 Löschen abgelehnt, nichts gelöscht (Projekte
geändert, Sicherungsordner existiert schon, Antwort Nein, Liste 4 nicht angeboten).
</translation>
    </message>
    <message>
        <source>%1 necesita un valor</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--unidad espera L=DIR: %1</source>
        <translation>--unidad erwartet L=ORDNER: %1</translation>
    </message>
    <message>
        <source>--raiz espera una letra de unidad, L: : %1</source>
        <translation>--raiz erwartet einen Laufwerksbuchstaben, L: : %1</translation>
    </message>
    <message>
        <source>un solo --abrir</source>
        <translation>nur ein --abrir</translation>
    </message>
    <message>
        <source>idioma no válido: %1</source>
        <translation>ungültige Sprache: %1</translation>
    </message>
    <message>
        <source>argumento no válido: %1</source>
        <translation>ungültiges Argument: %1</translation>
    </message>
    <message>
        <source>hace falta --abrir o --soltar, uno de los dos</source>
        <translation>--abrir oder --soltar ist nötig, eines von beiden</translation>
    </message>
    <message>
        <source>--soltar necesita al menos un elemento</source>
        <translation>--soltar braucht mindestens ein Element</translation>
    </message>
    <message>
        <source>--raiz no vale con --sin-indice</source>
        <translation>--raiz ist mit --sin-indice nicht zulässig</translation>
    </message>
    <message>
        <source>--subcarpetas y --bak solo valen con --abrir</source>
        <translation>--subcarpetas und --bak sind nur mit --abrir zulässig</translation>
    </message>
    <message>
        <source>--copia, --sin-copia, --simular, --asociados y --si solo valen con --borrar</source>
        <translation>--copia, --sin-copia, --simular, --asociados und --si sind nur mit --borrar zulässig</translation>
    </message>
    <message>
        <source>--copia y --sin-copia no valen juntas</source>
        <translation>--copia und --sin-copia sind nicht zusammen zulässig</translation>
    </message>
    <message>
        <source>--json no vale con --borrar</source>
        <translation>--json ist mit --borrar nicht zulässig</translation>
    </message>
    <message>
        <source>ninguna unidad lleva a %1</source>
        <translation>kein Laufwerk führt zu %1</translation>
    </message>
    <message>
        <source>%1. Nada borrado</source>
        <translation>%1. Nichts gelöscht</translation>
    </message>
    <message>
        <source>No se pudo leer el proyecto: %1</source>
        <translation>Projekt ließ sich nicht lesen: %1</translation>
    </message>
</context>
<context>
    <name>VentanasConsola</name>
    <message>
        <source>sí</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
</context>
</TS>
