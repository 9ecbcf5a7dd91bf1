<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChainTexts</name>
    <message>
        <source>%1 from the user</source>
        <translation>%1 vom Benutzer</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 durch %2</translation>
    </message>
    <message>
        <source>%1 (for %2)</source>
        <translation>%1 (für %2)</translation>
    </message>
    <message>
        <source>Handler runs: %1 in all (at most %2 per event): %3</source>
        <translation>Handler-Läufe: %1 insgesamt (höchstens %2 je Ereignis): %3</translation>
    </message>
    <message>
        <source>Deepest nesting: %1 runs active at once (at most %2)</source>
        <translation>Tiefste Schachtelung: %1 Läufe gleichzeitig aktiv (höchstens %2)</translation>
    </message>
    <message>
        <source>EdBitChange runs active at once: %1 (at most %2)</source>
        <translation>EdBitChange-Läufe gleichzeitig aktiv: %1 (höchstens %2)</translation>
    </message>
</context>
<context>
    <name>ChainView</name>
    <message>
        <source>&amp;Copy trace</source>
        <translation>Ablauf &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Save events…</source>
        <translation>Ereignisse &amp;speichern…</translation>
    </message>
    <message>
        <source>Chain of events — varianter Record</source>
        <translation>Kette der Ereignisse — varianter Record</translation>
    </message>
    <message>
        <source>Events since the start</source>
        <translation>Ereignisse seit dem Start</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>The main window back to its start state; no handler runs</source>
        <translation>Das Hauptfenster zurück in seinen Anfangszustand; kein Handler läuft</translation>
    </message>
    <message>
        <source>The selected event&apos;s trace to the clipboard</source>
        <translation>Den Ablauf des gewählten Ereignisses in die Zwischenablage</translation>
    </message>
    <message>
        <source>The events as a script that varianter-trace --file replays</source>
        <translation>Die Ereignisse als Skript, das varianter-trace --file wieder abspielt</translation>
    </message>
    <message>
        <source>Chain of the selected event</source>
        <translation>Kette des gewählten Ereignisses</translation>
    </message>
    <message>
        <source>The four colour boxes share one handler, CkBoxGelbClick: a tick or untick of any box, &quot;blau&quot; too, runs the handler of that name, and it reads all four boxes.</source>
        <translation>Die vier Farbkästchen teilen sich einen Handler, CkBoxGelbClick: Ein Häkchen an irgendeinem Kästchen, auch an „blau“, setzen oder entfernen führt den Handler dieses Namens aus, und er liest alle vier Kästchen.</translation>
    </message>
    <message>
        <source>Save the events as a script</source>
        <translation>Die Ereignisse als Skript speichern</translation>
    </message>
    <message>
        <source>Scripts for varianter-trace (*.txt);;All files (*)</source>
        <translation>Skripte für varianter-trace (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>No event yet: change a reading in the main window.</source>
        <translation>Noch kein Ereignis: Ändern Sie eine Lesart im Hauptfenster.</translation>
    </message>
    <message>
        <source>The bit text on its way: %1</source>
        <translation>Der Bit-Text auf seinem Weg: %1</translation>
    </message>
    <message>
        <source>The events are not saved: %1</source>
        <translation>Die Ereignisse sind nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>E&amp;xport chart…</source>
        <translation>Diagramm e&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Undo reset</source>
        <translation>Zurücksetzen rück&amp;gängig</translation>
    </message>
    <message>
        <source>The selected event&apos;s chart as an SVG or PNG picture (Ctrl+E)</source>
        <translation>Das Diagramm des gewählten Ereignisses als SVG- oder PNG-Bild (Strg+E)</translation>
    </message>
    <message>
        <source>The events and readings from before Reset, again (Ctrl+Z)</source>
        <translation>Die Ereignisse und Anzeigen von vor dem Zurücksetzen, wieder (Strg+Z)</translation>
    </message>
    <message>
        <source>the name must end in .svg or .png</source>
        <translation>der Name muss auf .svg oder .png enden</translation>
    </message>
    <message>
        <source>The chart is not exported: %1</source>
        <translation>Das Diagramm ist nicht exportiert: %1</translation>
    </message>
    <message>
        <source>no event is selected</source>
        <translation>kein Ereignis ist gewählt</translation>
    </message>
    <message>
        <source>St&amp;age</source>
        <translation>&amp;Bühne</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>&amp;Ereignisse</translation>
    </message>
    <message>
        <source>Detai&amp;ls</source>
        <translation>Einze&amp;lheiten</translation>
    </message>
    <message>
        <source>The chart, the readings at the step and the stepping (Ctrl+1)</source>
        <translation>Das Diagramm, die Lesarten beim Schritt und das schrittweise Durchgehen (Strg+1)</translation>
    </message>
    <message>
        <source>The events since the start, Reset, Save and the script (Ctrl+2)</source>
        <translation>Die Ereignisse seit dem Start, Zurücksetzen, Speichern und das Skript (Strg+2)</translation>
    </message>
    <message>
        <source>The value record in words, the tree of runs, the totals (Ctrl+3)</source>
        <translation>Der Wertdatensatz in Worten, der Baum der Läufe, die Summen (Strg+3)</translation>
    </message>
    <message>
        <source>Events from number %1 on; older ones are dropped</source>
        <translation>Ereignisse ab Nummer %1; ältere werden verworfen</translation>
    </message>
</context>
<context>
    <name>ChartOverview</name>
    <message>
        <source>The whole run</source>
        <translation>Der ganze Ablauf</translation>
    </message>
    <message>
        <source>The whole run: the region shown framed, the step a line; a click goes there</source>
        <translation>Der ganze Ablauf: der gezeigte Ausschnitt umrahmt, der Schritt ein Strich; ein Klick geht dorthin</translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>The handler runs of one event</source>
        <translation>Die Handler-Läufe eines Ereignisses</translation>
    </message>
    <message>
        <source>%1 runs (at most %2), nesting %3 (at most %4), EdBitChange %5 at once (at most %6)</source>
        <translation>%1 Läufe (höchstens %2), Schachtelung %3 (höchstens %4), EdBitChange %5 auf einmal (höchstens %6)</translation>
    </message>
    <message>
        <source>a write that set off a run</source>
        <translation>ein Schreiben, das einen Lauf auslöste</translation>
    </message>
    <message>
        <source>a write, no run</source>
        <translation>ein Schreiben, kein Lauf</translation>
    </message>
    <message>
        <source>a write that changed nothing</source>
        <translation>ein Schreiben, das nichts änderte</translation>
    </message>
    <message>
        <source>ValueRecord changed</source>
        <translation>ValueRecord geändert</translation>
    </message>
    <message>
        <source>a run starts</source>
        <translation>ein Lauf beginnt</translation>
    </message>
    <message>
        <source>No handler ran.</source>
        <translation>Kein Handler lief.</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>Chart of the handler runs</source>
        <translation>Diagramm der Handler-Läufe</translation>
    </message>
    <message>
        <source>No handler ran.</source>
        <translation>Kein Handler lief.</translation>
    </message>
    <message>
        <source>Before the event.</source>
        <translation>Vor dem Ereignis.</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Schritt %1 von %2: %3</translation>
    </message>
</context>
<context>
    <name>CodePane</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>No handler runs at this step.</source>
        <translation>Bei diesem Schritt läuft kein Handler.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>One byte of a variant record, read as bits, Boolean, enumeration and set.</source>
        <translation>Ein Byte eines Variantenverbunds, gelesen als Bits, Boolean, Aufzählung und Menge.</translation>
    </message>
    <message>
        <source>Also open the chain view: what each event sets off, step by step.</source>
        <translation>Auch die Kettenansicht öffnen: was jedes Ereignis auslöst, Schritt für Schritt.</translation>
    </message>
    <message>
        <source>Show everything &lt;factor&gt; times as large, for a projector: 1 to 4 in steps of 0.25. Takes the place of QT_SCALE_FACTOR.</source>
        <translation>Alles &lt;faktor&gt;-mal so groß zeigen, für einen Beamer: 1 bis 4 in Schritten von 0.25 (mit Punkt, etwa 1.5). Tritt an die Stelle von QT_SCALE_FACTOR.</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>faktor</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (see --help)</source>
        <translation>unerwartetes Argument &apos;%1&apos; (siehe --help)</translation>
    </message>
    <message>
        <source>--zoom &apos;%1&apos; is refused: the factor is a number from %2 to %3 in steps of %4</source>
        <translation>--zoom &apos;%1&apos; wird abgelehnt: der Faktor ist eine Zahl von %2 bis %3 in Schritten von %4</translation>
    </message>
    <message>
        <source>
Examples:
  varianter                     the window alone
  varianter --explain           with the chain view beside it
  varianter --zoom 2 --explain  twice as large, for a projector
  varianter --file lesson.txt   the chain view with a script to perform
                                step by step
  varianter-trace &apos;edit 0101&apos;   the same chain in a terminal

Exit status: 0 when the window has been closed (also on SIGTERM, SIGINT
or SIGHUP) and after --help or --version; 1 when the program cannot
start (no display, a scale setting out of range), for an unknown option
or a missing value; 2 for a zoom factor that is not one of the factors,
an argument that is no option, or a script (--file) that cannot be read
or has a line that is no step.

The manual: man varianter; the trace tool&apos;s: man varianter-trace.
</source>
        <translation>
Beispiele:
  varianter                     nur das Fenster
  varianter --explain           mit der Ereigniskette daneben
  varianter --zoom 2 --explain  doppelt so groß, für einen Beamer
  varianter --file lesson.txt   die Ereigniskette mit einem Skript, Schritt
                                für Schritt auszuführen
  varianter-trace &apos;edit 0101&apos;   dieselbe Kette im Terminal

Rückgabewert: 0, wenn das Fenster geschlossen wurde (auch bei SIGTERM,
SIGINT oder SIGHUP) und nach --help oder --version; 1, wenn das Programm
nicht starten kann (keine Anzeige, eine Skalierung außerhalb des Bereichs),
bei einer unbekannten Option oder einem fehlenden Wert; 2 bei einem
Zoomfaktor, der keiner der Faktoren ist, einem Argument, das keine Option
ist, oder einem Skript (--file), das nicht gelesen werden kann oder eine
Zeile hat, die kein Schritt ist.

Das Handbuch: man varianter; das des Ablaufwerkzeugs: man varianter-trace.
</translation>
    </message>
    <message>
        <source>Open the chain view with the script &lt;file&gt; (as its Save writes it, or as varianter-trace --file reads it) to perform step by step; implies --explain. The whole file is read first: a line that is no step ends the program.</source>
        <translation>Die Kettenansicht mit dem Skript &lt;datei&gt; öffnen (wie ihr Speichern es schreibt oder varianter-trace --file es liest), um es Schritt für Schritt auszuführen; schließt --explain ein. Die ganze Datei wird zuerst gelesen: eine Zeile, die kein Schritt ist, beendet das Programm.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>datei</translation>
    </message>
    <message>
        <source>--file needs a file name, not an empty one</source>
        <translation>--file braucht einen Dateinamen, keinen leeren</translation>
    </message>
</context>
<context>
    <name>DelayedProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DisplaySettings</name>
    <message>
        <source>%1 is refused: a scale factor is a number from %2 to %3</source>
        <translation>%1 wird abgelehnt: ein Skalierungsfaktor ist eine Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>%1 with %2 is refused: together they scale by %3, and a scale from %4 to %5 is accepted</source>
        <translation>%1 mit %2 wird abgelehnt: zusammen skalieren sie um %3, angenommen wird eine Skalierung von %4 bis %5</translation>
    </message>
    <message>
        <source>%1 is refused: a font resolution is a whole number from %2 to %3</source>
        <translation>%1 wird abgelehnt: eine Schriftauflösung ist eine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>the resolution of %1 dpi that the display gives (Xft.dpi)</source>
        <translation>die Auflösung von %1 dpi, die die Anzeige angibt (Xft.dpi)</translation>
    </message>
    <message>
        <source>%1 is refused: it scales the screen by %2, and a scale from %3 to %4 is accepted</source>
        <translation>%1 wird abgelehnt: sie skaliert den Bildschirm um %2, angenommen wird eine Skalierung von %3 bis %4</translation>
    </message>
    <message>
        <source>%1 is refused: it scales text by %2, and a scale from %3 to %4 is accepted</source>
        <translation>%1 wird abgelehnt: sie skaliert die Schrift um %2, angenommen wird eine Skalierung von %3 bis %4</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%1 mit %2</translation>
    </message>
    <message>
        <source>the largest factor that fits is %1</source>
        <translation>der größte Faktor, der passt, ist %1</translation>
    </message>
    <message>
        <source>the largest scale that fits is %1</source>
        <translation>die größte Skalierung, die passt, ist %1</translation>
    </message>
    <message>
        <source>%1 is refused: at a scale of %2 the main window, %3×%4 pixels with its frame, is larger than the free area of its screen; %5</source>
        <translation>%1 wird abgelehnt: bei einer Skalierung von %2 ist das Hauptfenster mit seinem Rahmen %3×%4 Pixel groß, größer als die freie Fläche seines Bildschirms; %5</translation>
    </message>
</context>
<context>
    <name>EventTree</name>
    <message>
        <source>%1 — EdBit &quot;%2&quot; on entry, &quot;%3&quot; on exit</source>
        <translation>%1 — EdBit &quot;%2&quot; beim Eintritt, &quot;%3&quot; beim Austritt</translation>
    </message>
    <message>
        <source>%1 — EdBit &quot;%2&quot; on entry, no end recorded</source>
        <translation>%1 — EdBit &quot;%2&quot; beim Eintritt, kein Ende aufgezeichnet</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Step of the chain</source>
        <translation>Schritt der Kette</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Ebene %1</translation>
    </message>
    <message>
        <source>Level %1, under: %2</source>
        <translation>Ebene %1, unter: %2</translation>
    </message>
</context>
<context>
    <name>ExportChartDialog</name>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Wählen…</translation>
    </message>
    <message>
        <source>&amp;Slide, %1 × %2</source>
        <translation>&amp;Folie, %1 × %2</translation>
    </message>
    <message>
        <source>&amp;As shown, %1 × %2</source>
        <translation>Wie an&amp;gezeigt, %1 × %2</translation>
    </message>
    <message>
        <source>&amp;Mark the step shown</source>
        <translation>Gezeigten Schritt &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Export the chart</source>
        <translation>Diagramm exportieren</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Choose the file in a file dialog</source>
        <translation>Die Datei in einem Dateidialog wählen</translation>
    </message>
    <message>
        <source>The chart fitted and centred on a slide, its labels at least %1 pixels high</source>
        <translation>Das Diagramm eingepasst und mittig auf einer Folie, seine Beschriftungen mindestens %1 Pixel hoch</translation>
    </message>
    <message>
        <source>The chart as this window shows it, and nothing around it</source>
        <translation>Das Diagramm, wie dieses Fenster es zeigt, und nichts darum herum</translation>
    </message>
    <message>
        <source>Marks the step the chain view shows, as the chart does here</source>
        <translation>Markiert den Schritt, den die Kettenansicht zeigt, wie das Diagramm hier</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Export the chart of the selected event</source>
        <translation>Das Diagramm des gewählten Ereignisses exportieren</translation>
    </message>
    <message>
        <source>The name&apos;s extension picks the format: .svg or .png.</source>
        <translation>Die Endung des Namens wählt das Format: .svg oder .png.</translation>
    </message>
    <message>
        <source>The name must end in .svg or .png.</source>
        <translation>Der Name muss auf .svg oder .png enden.</translation>
    </message>
</context>
<context>
    <name>FileOpening</name>
    <message>
        <source>the program is asked to end</source>
        <translation>das Programm soll enden</translation>
    </message>
    <message>
        <source>no program reads from this FIFO (waited %1 seconds)</source>
        <translation>kein Programm liest aus diesem FIFO (%1 Sekunden gewartet)</translation>
    </message>
    <message>
        <source>no program writes into this FIFO (waited %1 seconds)</source>
        <translation>kein Programm schreibt in dieses FIFO (%1 Sekunden gewartet)</translation>
    </message>
    <message>
        <source>nothing came through this FIFO in %1 seconds</source>
        <translation>durch dieses FIFO kam in %1 Sekunden nichts</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8 (shown with �), so the file it stands for cannot be named exactly</source>
        <translation>der Name ist kein gültiges UTF-8 (gezeigt mit �), daher lässt sich die Datei, für die er steht, nicht genau benennen</translation>
    </message>
    <message>
        <source>no FIFO can be opened here</source>
        <translation>hier lässt sich kein FIFO öffnen</translation>
    </message>
    <message>
        <source>its reader took nothing for %1 seconds</source>
        <translation>sein Leser hat %1 Sekunden lang nichts abgenommen</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation>sie ist geschlossen</translation>
    </message>
    <message>
        <source>it is write-protected (%1)</source>
        <translation>sie ist schreibgeschützt (%1)</translation>
    </message>
    <message>
        <source>no copy of its old content can be kept while it is written where it lies: %1</source>
        <translation>von ihrem alten Inhalt kann keine Kopie bleiben, während sie an ihrer Stelle geschrieben wird: %1</translation>
    </message>
    <message>
        <source>cannot write %1 where it lies: %2; it may be incomplete, and its old content is kept in %3</source>
        <translation>%1 kann nicht an ihrer Stelle geschrieben werden: %2; sie ist womöglich unvollständig, ihr alter Inhalt liegt in %3</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>%1 is still being written</source>
        <translation>%1 wird noch geschrieben</translation>
    </message>
    <message>
        <source>Writing %1 …</source>
        <translation>%1 wird geschrieben …</translation>
    </message>
</context>
<context>
    <name>Frames</name>
    <message>
        <source>the set of ticked boxes</source>
        <translation>den angehakten Kästchen</translation>
    </message>
    <message>
        <source>%1 at line %2</source>
        <translation>%1 in Zeile %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>an old copy of the set of ticked boxes</source>
        <translation>eine alte Kopie der angehakten Kästchen</translation>
    </message>
    <message>
        <source>an old copy of %1</source>
        <translation>eine alte Kopie von %1</translation>
    </message>
    <message>
        <source>%1 (%2: %3 then, %4 now)</source>
        <translation>%1 (%2: damals %3, jetzt %4)</translation>
    </message>
</context>
<context>
    <name>FramesPane</name>
    <message>
        <source>Active runs, innermost first</source>
        <translation>Aktive Läufe, der innerste zuerst</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Aufrufrahmen</translation>
    </message>
    <message>
        <source>No handler runs at this step.</source>
        <translation>Bei diesem Schritt läuft kein Handler.</translation>
    </message>
</context>
<context>
    <name>GuessCover</name>
    <message>
        <source>The readings, hidden until the guess is checked</source>
        <translation>Die Lesarten, verborgen, bis die Vermutung geprüft ist</translation>
    </message>
    <message>
        <source>Guess first: the readings stay hidden until the guess is checked in the chain view.</source>
        <translation>Erst vermuten: die Lesarten bleiben verborgen, bis die Vermutung in der Kettenansicht geprüft ist.</translation>
    </message>
</context>
<context>
    <name>GuessFirst</name>
    <message>
        <source>&amp;Guess first</source>
        <translation>Erst ver&amp;muten</translation>
    </message>
    <message>
        <source>Guess first</source>
        <translation>Erst vermuten</translation>
    </message>
    <message>
        <source>event %1</source>
        <translation>Ereignis %1</translation>
    </message>
    <message>
        <source>Hides the chain of each next event until you have guessed the readings it ends with</source>
        <translation>Verbirgt die Kette jedes nächsten Ereignisses, bis Sie die Lesarten vermutet haben, mit denen es endet</translation>
    </message>
    <message>
        <source>The chain of &quot;%1&quot; stays hidden until you check your guess.</source>
        <translation>Die Kette von &quot;%1&quot; bleibt verborgen, bis Sie Ihre Vermutung prüfen.</translation>
    </message>
</context>
<context>
    <name>GuessPanel</name>
    <message>
        <source>Your guess</source>
        <translation>Ihre Vermutung</translation>
    </message>
    <message>
        <source>C&amp;heck my guess</source>
        <translation>Vermutung &amp;prüfen</translation>
    </message>
    <message>
        <source>Bit text after the event</source>
        <translation>Bit-Text nach dem Ereignis</translation>
    </message>
    <message>
        <source>Marks each reading right or wrong and shows the chain</source>
        <translation>Markiert jede Lesart als richtig oder falsch und zeigt die Kette</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Boolean</translation>
    </message>
    <message>
        <source>Enumeration</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>B&amp;it text:</source>
        <translation>B&amp;it-Text:</translation>
    </message>
    <message>
        <source>Boolean:</source>
        <translation>Boolean:</translation>
    </message>
    <message>
        <source>Enumeration:</source>
        <translation>Aufzählung:</translation>
    </message>
    <message>
        <source>Ticked boxes:</source>
        <translation>Angekreuzte Kästchen:</translation>
    </message>
    <message>
        <source>Guess first is on: the chain of the next event in the main window stays hidden until you have guessed the readings it ends with.</source>
        <translation>Erst vermuten ist an: Die Kette des nächsten Ereignisses im Hauptfenster bleibt verborgen, bis Sie die Lesarten vermutet haben, mit denen es endet.</translation>
    </message>
    <message>
        <source>What will the readings be after: %1?</source>
        <translation>Wie lauten die Lesarten nach: %1?</translation>
    </message>
    <message>
        <source>Bit text</source>
        <translation>Bit-Text</translation>
    </message>
    <message>
        <source>Ticked boxes</source>
        <translation>Angekreuzte Kästchen</translation>
    </message>
    <message>
        <source>%1: you said %2, it is %3 — right ✓</source>
        <translation>%1: Sie sagten %2, es ist %3 — richtig ✓</translation>
    </message>
    <message>
        <source>%1: you said %2, it is %3 — wrong ✗</source>
        <translation>%1: Sie sagten %2, es ist %3 — falsch ✗</translation>
    </message>
    <message>
        <source>Your guess for %1: all %2 readings right ✓</source>
        <translation>Ihre Vermutung zu %1: alle %2 Lesarten richtig ✓</translation>
    </message>
    <message>
        <source>Your guess for %1: %2 of %3 readings right</source>
        <translation>Ihre Vermutung zu %1: %2 von %3 Lesarten richtig</translation>
    </message>
    <message>
        <source>Ticked</source>
        <translation>Angekreuzt</translation>
    </message>
</context>
<context>
    <name>HandlerFailure</name>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
</context>
<context>
    <name>LineReader</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes, the longest line taken</source>
        <translation>%1: länger als %2 Bytes, die längste erlaubte Zeile</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation>unbekannte Option &apos;%1&apos; (siehe --help)</translation>
    </message>
    <message>
        <source>--%1 needs a file name, not an empty one</source>
        <translation>--%1 braucht einen Dateinamen, keinen leeren</translation>
    </message>
    <message>
        <source>--explore starts from the start state and takes no events</source>
        <translation>--explore beginnt im Anfangszustand und nimmt keine Ereignisse</translation>
    </message>
    <message>
        <source>--predict goes with events, not with --explore</source>
        <translation>--predict gehört zu Ereignissen, nicht zu --explore</translation>
    </message>
    <message>
        <source>give the events as arguments or with --file, not both</source>
        <translation>die Ereignisse als Argumente oder mit --file angeben, nicht beides</translation>
    </message>
    <message>
        <source>--predict reads the guesses from standard input; give the events as arguments or with --file</source>
        <translation>--predict liest die Vermutungen von der Standardeingabe; die Ereignisse als Argumente oder mit --file angeben</translation>
    </message>
    <message>
        <source>--chart goes with events, not with --explore</source>
        <translation>--chart gehört zu Ereignissen, nicht zu --explore</translation>
    </message>
    <message>
        <source>--chart needs a file name ending in .svg or .png, not &apos;%1&apos;</source>
        <translation>--chart braucht einen Dateinamen mit der Endung .svg oder .png, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--size and --mark go with --chart</source>
        <translation>--size und --mark gehören zu --chart</translation>
    </message>
    <message>
        <source>--size is slide or shown, not &apos;%1&apos;</source>
        <translation>--size ist slide oder shown, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--mark needs a step: a whole number from 0, or end; not &apos;%1&apos;</source>
        <translation>--mark braucht einen Schritt: eine ganze Zahl ab 0 oder end; nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--frames goes with the trace of events, not with --quiet or --explore</source>
        <translation>--frames gehört zum Ablauf von Ereignissen, nicht zu --quiet oder --explore</translation>
    </message>
    <message>
        <source>Usage: varianter-trace [--quiet] [--predict] EVENT...
       varianter-trace [--quiet] [--predict] --file SCRIPT
       varianter-trace [--quiet] &lt; SCRIPT
       varianter-trace --chart FILE [--size slide|shown] [--mark STEP]
                       [--quiet] [--predict] EVENT...
       varianter-trace --frames [--predict] EVENT...
       varianter-trace --explore [--quiet] [--dot FILE]

Runs user events on the real varianter Record window, offscreen, and prints
for each event the tree of handler runs it caused: each handler with the text
of EdBit on entry and on exit, each control a handler sets and the value
(&quot;no change&quot; when the control holds that value already, so nothing nests),
and ValueRecord&apos;s Kind and Payload whenever they changed. Then the end state
(text, Boolean, enumeration, ticked boxes, Kind, Payload) and the counts
(handler runs, deepest nesting).

Events, one per argument, per line of SCRIPT, or per line of standard input:
  edit TEXT       replace the whole text in one change, as a paste does;
                  edit &quot;&quot; empties the box. Quote a text with blanks or
                  quotes (&quot;a b&quot;, &quot;say \&quot;hi\&quot;&quot;). The box keeps at most four
                  characters: a longer text is cut there, with a warning.
  click ITEM      click a radio item: Rot Gelb Blau Lila False True
  tick BOX        tick a box: rot gelb blau lila. On a ticked box nothing
                  happens (and the trace says so); otherwise a click.
  untick BOX      the same for a box that is ticked
  toggle BOX      click the box, whatever its state
  key NAME        press one key on the focused widget: Tab, Shift+Tab,
                  Space, Up, Down, Left, Right, Delete, Backspace, Home,
                  End, 0, 1, A ... (one key, modifiers joined with +)
  reset           back to the start state (text &quot;0&quot;, Rot, False, no box)
Words are matched without regard to case. In a script (SCRIPT or standard
input), blank lines and lines starting with # are skipped. A line, an
argument or a guess may be 64 KiB (65536 bytes) long at most.

Options:
  -q, --quiet     print the end state of each step only, one line each
  --predict       before each event, ask what the text will become (read
                  from standard input; an empty line is no guess, &quot;&quot; is the
                  empty text) and give the score at the end
  --chart FILE    draw the chart of the handler runs of each event, under a
                  line that names the event, into FILE: SVG or PNG by its
                  extension (.svg, .png). With one event as an argument,
                  FILE itself; with more, or with events from a script
                  (read as it runs, however many), one file per event,
                  numbered as the trace numbers the steps: blau.svg becomes
                  blau-1.svg, blau-2.svg, ... (reset draws nothing). Each
                  file is replaced once it is complete
  --size SIZE     with --chart: slide, a 1920x1080 picture with the chart
                  fitted and centred and its labels 24 pixels high or more;
                  or shown (the default), the chart as the chain view
                  shows it, cropped to it, the PNG at twice that size
  --mark STEP     with --chart: mark a step of each event as the chain view
                  counts them (&quot;Step 3 of 31&quot;; 0 is before the event), or
                  end; a step past an event&apos;s last marks its end
  --frames        below each step: the line of the handlers&apos; source that made
                  it (src/form/menue.cpp), why it did what it did, and the
                  handler runs active then, innermost first (#0), each with
                  the line it stands at and its local variables; a local
                  copied from a reading that has changed since is marked as
                  an old copy
  -f, --file SCRIPT
                  read the events from SCRIPT (&quot;-&quot;: standard input)
  --explore       walk every state reachable from the start state under all
                  single events (every edit of up to four characters of 0, 1
                  and x, every click, every box) and print the states and the
                  transitions; with --quiet the states and the summary only
  --dot FILE      with --explore: write the state map as Graphviz DOT to FILE
                  (&quot;-&quot;: standard output, instead of the listing); render with
                  dot -Tsvg FILE -o map.svg. A regular file is replaced once
                  the map is complete; a device, a FIFO or /dev/stdout is
                  written into as it is
  -h, --help      show this text
  --version       show the version

Examples:
  varianter-trace &apos;edit 0101&apos;
  varianter-trace &apos;click Blau&apos; &apos;tick lila&apos; &apos;key Tab&apos; &apos;key Space&apos;
  printf &apos;edit 11\nuntick rot\nreset\nclick True\n&apos; | varianter-trace --quiet
  echo 1 | varianter-trace --predict &apos;edit 0101&apos;
  varianter-trace --chart blau.png --size slide --mark end &apos;tick blau&apos;
  varianter-trace --frames &apos;tick blau&apos;
  varianter-trace --explore --quiet --dot states.dot
  varianter-trace --dot - | dot -Tpng -o states.png

The window is shown on Qt&apos;s offscreen platform unless QT_QPA_PLATFORM is set.
Colours only when standard output is a terminal and NO_COLOR is not set.
QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS from 0.5 to 8 and QT_FONT_DPI
from 48 to 768 are taken (smaller text is unreadable); other values are a bad
command line.

Exit status: 0 on success; 2 for a bad command line, script or guess (unknown
event, radio item, box, key or option, missing, empty or extra argument, a
line too long, an unreadable script, standard input closed where it is read),
with one line on standard error naming the token and its position; 1 when an
output (standard output included) cannot be written, the window cannot be
created, or a handler fails (the line names the event).
</source>
        <translation>Aufruf: varianter-trace [--quiet] [--predict] EREIGNIS...
        varianter-trace [--quiet] [--predict] --file SKRIPT
        varianter-trace [--quiet] &lt; SKRIPT
        varianter-trace --chart DATEI [--size slide|shown] [--mark SCHRITT]
                        [--quiet] [--predict] EREIGNIS...
        varianter-trace --frames [--predict] EREIGNIS...
        varianter-trace --explore [--quiet] [--dot DATEI]

Führt Benutzerereignisse im echten Fenster von varianter Record aus, ohne
Bildschirm, und zeigt für jedes Ereignis den Baum der Handler-Läufe, die es
auslöst: jeden Handler mit dem Text von EdBit beim Eintritt und beim Austritt,
jedes Steuerelement, das ein Handler setzt, mit dem Wert (&quot;keine Änderung&quot;,
wenn es den Wert schon hat, so dass nichts geschachtelt folgt), und Kind und
Payload von ValueRecord, wann immer sie sich ändern. Danach den Endzustand
(Text, Boolean, Aufzählung, angehakte Kästchen, Kind, Payload) und die
Zählungen (Handler-Läufe, tiefste Schachtelung).

Ereignisse, eines je Argument, je Zeile von SKRIPT oder je Zeile der
Standardeingabe (die Wörter sind in jeder Sprache dieselben):
  edit TEXT       den ganzen Text in einer Änderung ersetzen, wie Einfügen es
                  tut; edit &quot;&quot; leert das Feld. Einen Text mit Leerzeichen
                  oder Anführungszeichen in Anführungszeichen setzen (&quot;a b&quot;,
                  &quot;say \&quot;hi\&quot;&quot;). Das Feld nimmt höchstens vier Zeichen: ein
                  längerer Text wird dort abgeschnitten, mit einer Warnung.
  click ITEM      ein Optionsfeld anklicken: Rot Gelb Blau Lila False True
  tick BOX        ein Kästchen anhaken: rot gelb blau lila. Bei einem
                  angehakten Kästchen geschieht nichts (und der Ablauf sagt
                  es); sonst ein Klick.
  untick BOX      dasselbe für ein angehaktes Kästchen
  toggle BOX      das Kästchen anklicken, wie es auch steht
  key NAME        eine Taste im Widget mit dem Fokus drücken: Tab, Shift+Tab,
                  Space, Up, Down, Left, Right, Delete, Backspace, Home,
                  End, 0, 1, A ... (eine Taste, Umschalttasten mit +)
  reset           zurück in den Anfangszustand (Text &quot;0&quot;, Rot, False, kein
                  Kästchen angehakt)
Groß- und Kleinschreibung der Wörter zählt nicht. In einem Skript (SKRIPT oder
Standardeingabe) werden leere Zeilen und Zeilen, die mit # beginnen,
übersprungen. Eine Zeile, ein Argument oder eine Vermutung darf höchstens
64 KiB (65536 Bytes) lang sein.

Optionen:
  -q, --quiet     nur den Endzustand jedes Schritts ausgeben, je eine Zeile
  --predict       vor jedem Ereignis fragen, was der Text wird (von der
                  Standardeingabe gelesen; eine leere Zeile ist keine
                  Vermutung, &quot;&quot; ist der leere Text), und am Ende das Ergebnis
                  zeigen
  --chart DATEI   das Diagramm der Handler-Läufe jedes Ereignisses, unter einer
                  Zeile, die das Ereignis nennt, in DATEI zeichnen: SVG oder
                  PNG nach der Endung (.svg, .png). Mit einem Ereignis als
                  Argument DATEI selbst; mit mehreren oder mit Ereignissen aus
                  einem Skript (das gelesen wird, während es läuft, wie viele
                  es auch sind) eine Datei je Ereignis, nummeriert wie der
                  Ablauf die Schritte zählt: aus blau.svg wird blau-1.svg,
                  blau-2.svg, ... (reset zeichnet nichts). Jede Datei wird
                  ersetzt, sobald sie fertig ist
  --size GRÖSSE   mit --chart: slide, ein Bild von 1920x1080 mit dem Diagramm
                  eingepasst und mittig und Beschriftungen von 24 Pixeln Höhe
                  oder mehr; oder shown (die Vorgabe), das Diagramm, wie die
                  Kettenansicht es zeigt, auf es zugeschnitten, das PNG in
                  doppelter Größe
  --mark SCHRITT  mit --chart: einen Schritt jedes Ereignisses markieren, wie
                  die Kettenansicht sie zählt (&quot;Schritt 3 von 31&quot;; 0 ist vor
                  dem Ereignis), oder end; ein Schritt nach dem letzten eines
                  Ereignisses markiert sein Ende
  --frames        unter jedem Schritt: die Zeile im Quelltext der Handler, die
                  ihn bewirkt hat (src/form/menue.cpp), warum er tat, was er
                  tat, und die Handler-Läufe, die dann aktiv sind, der
                  innerste zuerst (#0), jeder mit der Zeile, an der er steht,
                  und seinen lokalen Variablen; eine Variable, kopiert von
                  einer Anzeige, die sich seither geändert hat, ist als alte
                  Kopie markiert
  -f, --file SKRIPT
                  die Ereignisse aus SKRIPT lesen (&quot;-&quot;: Standardeingabe)
  --explore       jeden Zustand durchlaufen, den einzelne Ereignisse vom
                  Anfangszustand aus erreichen (jede Eingabe von bis zu vier
                  Zeichen aus 0, 1 und x, jeder Klick, jedes Kästchen), und
                  die Zustände und Übergänge ausgeben; mit --quiet nur die
                  Zustände und die Zusammenfassung
  --dot DATEI     mit --explore: die Zustandskarte als Graphviz-DOT in DATEI
                  schreiben (&quot;-&quot;: Standardausgabe, statt der Liste); zeichnen
                  mit dot -Tsvg DATEI -o map.svg. Eine gewöhnliche Datei wird
                  ersetzt, sobald die Karte fertig ist; in ein Gerät, ein
                  FIFO oder /dev/stdout wird geschrieben, wie es ist
  -h, --help      diesen Text zeigen
  --version       die Version zeigen

Beispiele:
  varianter-trace &apos;edit 0101&apos;
  varianter-trace &apos;click Blau&apos; &apos;tick lila&apos; &apos;key Tab&apos; &apos;key Space&apos;
  printf &apos;edit 11\nuntick rot\nreset\nclick True\n&apos; | varianter-trace --quiet
  echo 1 | varianter-trace --predict &apos;edit 0101&apos;
  varianter-trace --chart blau.png --size slide --mark end &apos;tick blau&apos;
  varianter-trace --frames &apos;tick blau&apos;
  varianter-trace --explore --quiet --dot states.dot
  varianter-trace --dot - | dot -Tpng -o states.png

Das Fenster erscheint auf Qts Plattform &quot;offscreen&quot;, wenn QT_QPA_PLATFORM nicht
gesetzt ist. Farben nur, wenn die Standardausgabe ein Terminal ist und NO_COLOR
nicht gesetzt ist. QT_SCALE_FACTOR und QT_SCREEN_SCALE_FACTORS von 0.5 bis 8
und QT_FONT_DPI von 48 bis 768 werden angenommen (kleinere Schrift ist nicht
lesbar); andere Werte sind eine falsche Befehlszeile.

Rückgabewert: 0 bei Erfolg; 2 bei falscher Befehlszeile, falschem Skript oder
falscher Vermutung (unbekanntes Ereignis, Optionsfeld, Kästchen, Taste oder
Option, fehlendes, leeres oder überzähliges Argument, eine zu lange Zeile, ein
unlesbares Skript, geschlossene Standardeingabe, wo sie gelesen wird), mit
einer Zeile auf der Standardfehlerausgabe, die das Wort und seine Stelle nennt;
1, wenn eine Ausgabe (auch die Standardausgabe) nicht geschrieben werden kann,
das Fenster nicht entsteht oder ein Handler scheitert (die Zeile nennt das
Ereignis).
</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>PresentMode</name>
    <message>
        <source>Present</source>
        <translation>Vorführen</translation>
    </message>
    <message>
        <source>The stage alone, filling the screen, for the class (F11; F11 again returns)</source>
        <translation>Die Bühne allein, bildschirmfüllend, für die Klasse (F11; F11 noch einmal kehrt zurück)</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>Grö&amp;ße:</translation>
    </message>
    <message>
        <source>Size of the stage</source>
        <translation>Größe der Bühne</translation>
    </message>
    <message>
        <source>How large the stage is drawn for the class: 1× is read from the back of a classroom</source>
        <translation>Wie groß die Bühne für die Klasse gezeichnet wird: 1× liest man in der letzten Reihe eines Klassenzimmers</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Code and frames (F6)</source>
        <translation>Code und Aufrufrahmen (F6)</translation>
    </message>
    <message>
        <source>Picture (F6)</source>
        <translation>Bild (F6)</translation>
    </message>
    <message>
        <source>The code and the frames in place of the chart and the readings, where they find no room below them (F6)</source>
        <translation>Der Code und die Aufrufrahmen anstelle des Diagramms und der Lesarten, wo unter ihnen kein Platz für sie ist (F6)</translation>
    </message>
    <message>
        <source>The chart and the readings again (F6)</source>
        <translation>Wieder das Diagramm und die Lesarten (F6)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>Your guess, the text after this event: </source>
        <translation>Ihre Vermutung, der Text nach diesem Ereignis: </translation>
    </message>
    <message>
        <source>guess %1</source>
        <translation>Vermutung %1</translation>
    </message>
    <message>
        <source>No guess; the text is &quot;%1&quot;.</source>
        <translation>Keine Vermutung; der Text ist &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>You guessed &quot;%1&quot;: right.</source>
        <translation>Sie vermuteten &quot;%1&quot;: richtig.</translation>
    </message>
    <message>
        <source>You guessed &quot;%1&quot;: wrong, it is &quot;%2&quot;.</source>
        <translation>Sie vermuteten &quot;%1&quot;: falsch, er ist &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Score: %1 of %2 right (%3 without a guess).</source>
        <translation>Ergebnis: %1 von %2 richtig (%3 ohne Vermutung).</translation>
    </message>
    <message>
        <source>Score: %1 of %2 right.</source>
        <translation>Ergebnis: %1 von %2 richtig.</translation>
    </message>
</context>
<context>
    <name>ReadingsDrawing</name>
    <message>
        <source>; just written: %1</source>
        <translation>; eben geschrieben: %1</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Lesarten</translation>
    </message>
</context>
<context>
    <name>RecordMeaning</name>
    <message>
        <source>written last as a plain byte, read from the bit text</source>
        <translation>zuletzt als bloßes Byte geschrieben, aus dem Bit-Text gelesen</translation>
    </message>
    <message>
        <source>written last through the Boolean reading</source>
        <translation>zuletzt über die Boolean-Lesart geschrieben</translation>
    </message>
    <message>
        <source>written last through the enumeration</source>
        <translation>zuletzt über die Aufzählung geschrieben</translation>
    </message>
    <message>
        <source>written last through the set of colours</source>
        <translation>zuletzt über die Menge der Farben geschrieben</translation>
    </message>
    <message>
        <source>no Kind the program writes</source>
        <translation>kein Kind, das das Programm schreibt</translation>
    </message>
    <message>
        <source>the byte %1</source>
        <translation>das Byte %1</translation>
    </message>
    <message>
        <source>no colour</source>
        <translation>keine Farbe</translation>
    </message>
    <message>
        <source>not a colour</source>
        <translation>kein Farbwert</translation>
    </message>
    <message>
        <source>the empty set</source>
        <translation>die leere Menge</translation>
    </message>
</context>
<context>
    <name>RecordPanel</name>
    <message>
        <source>Value record</source>
        <translation>Wertverbund</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>Payload:</source>
        <translation>Payload:</translation>
    </message>
    <message>
        <source>%1 (%2), %3</source>
        <translation>%1 (%2), %3</translation>
    </message>
    <message>
        <source>%1 = %2 = 0x%3, under %4: %5</source>
        <translation>%1 = %2 = 0x%3, unter %4: %5</translation>
    </message>
    <message>
        <source> (the boxes show %1)</source>
        <translation> (die Kästchen zeigen %1)</translation>
    </message>
    <message>
        <source>Read four ways:</source>
        <translation>Vierfach gelesen:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Script</name>
    <message>
        <source>unterminated quote</source>
        <translation>Anführungszeichen nicht geschlossen</translation>
    </message>
    <message>
        <source>blank expected after the closing quote</source>
        <translation>Leerzeichen nach dem schließenden Anführungszeichen erwartet</translation>
    </message>
    <message>
        <source>unknown event %1 (expected one of: %2)</source>
        <translation>unbekanntes Ereignis %1 (erwartet eines von: %2)</translation>
    </message>
    <message>
        <source>unexpected %1 after %2</source>
        <translation>unerwartetes %1 nach %2</translation>
    </message>
    <message>
        <source>a text (edit &quot;&quot; for an empty box)</source>
        <translation>einen Text (edit &quot;&quot; für ein leeres Feld)</translation>
    </message>
    <message>
        <source>a radio item: %1</source>
        <translation>ein Optionsfeld: %1</translation>
    </message>
    <message>
        <source>a key name such as Tab, Shift+Tab, Space, Up or 1</source>
        <translation>einen Tastennamen wie Tab, Shift+Tab, Space, Up oder 1</translation>
    </message>
    <message>
        <source>a box: %1</source>
        <translation>ein Kästchen: %1</translation>
    </message>
    <message>
        <source>missing argument: %1 needs %2</source>
        <translation>fehlendes Argument: %1 braucht %2</translation>
    </message>
    <message>
        <source>unknown radio item %1 (expected one of: %2)</source>
        <translation>unbekanntes Optionsfeld %1 (erwartet eines von: %2)</translation>
    </message>
    <message>
        <source>unknown key %1 (one key, e.g. Tab, Shift+Tab, Space, Up, Down, Left, Right, Delete, Backspace, 1, A)</source>
        <translation>unbekannte Taste %1 (eine Taste, z. B. Tab, Shift+Tab, Space, Up, Down, Left, Right, Delete, Backspace, 1, A)</translation>
    </message>
    <message>
        <source>unknown box %1 (expected one of: %2)</source>
        <translation>unbekanntes Kästchen %1 (erwartet eines von: %2)</translation>
    </message>
</context>
<context>
    <name>ScriptFile</name>
    <message>
        <source>(event %1 ran no handler)</source>
        <translation>(Ereignis %1 führte keinen Handler aus)</translation>
    </message>
    <message>
        <source>Only events %1 to %2: the %3 before them were dropped from the chain view, so a replay from the start state may end elsewhere.</source>
        <translation>Nur die Ereignisse %1 bis %2: die %3 davor hat die Kettenansicht verworfen, daher kann eine Wiederholung vom Startzustand aus woanders enden.</translation>
    </message>
    <message>
        <source>%1: no step in this script</source>
        <translation>%1: kein Schritt in diesem Skript</translation>
    </message>
    <message>
        <source>%1: more than %2 steps, the most a script holds</source>
        <translation>%1: mehr als %2 Schritte, mehr fasst ein Skript nicht</translation>
    </message>
    <message>
        <source>Events saved from the chain view of varianter Record, since the start or the last reset: they start from the start state, as after Reset.</source>
        <translation>Ereignisse aus der Kettenansicht von varianter Record, seit dem Start oder dem letzten Zurücksetzen: sie beginnen beim Startzustand, wie nach Zurücksetzen.</translation>
    </message>
    <message>
        <source>Replay them with: %1; step through them on the window with: %2</source>
        <translation>Wieder abspielen mit: %1; Schritt für Schritt im Fenster mit: %2</translation>
    </message>
    <message>
        <source>%1: more than %2 bytes, the most a script file holds</source>
        <translation>%1: mehr als %2 Bytes, mehr fasst eine Skriptdatei nicht</translation>
    </message>
    <message>
        <source>%1: reading cancelled</source>
        <translation>%1: Lesen abgebrochen</translation>
    </message>
    <message>
        <source>%1: not enough memory to read this script</source>
        <translation>%1: zu wenig Speicher, um dieses Skript zu lesen</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>ScriptReader</name>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>line </source>
        <translation>Zeile </translation>
    </message>
    <message>
        <source>%1: the script stops before its last line &quot;%2&quot;: the file is cut, written only in part</source>
        <translation>%1: das Skript endet vor seiner letzten Zeile &quot;%2&quot;: die Datei ist abgeschnitten, nur zum Teil geschrieben</translation>
    </message>
    <message>
        <source>%1: a line after the script&apos;s last line &quot;%2&quot; (line %3): the file holds more than one script</source>
        <translation>%1: eine Zeile nach der letzten Zeile des Skripts &quot;%2&quot; (Zeile %3): die Datei enthält mehr als ein Skript</translation>
    </message>
</context>
<context>
    <name>ScriptReading</name>
    <message>
        <source>Reading the script %1 …</source>
        <translation>Das Skript %1 wird gelesen …</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message>
        <source>%1 is ticked already: nothing happens</source>
        <translation>%1 ist schon angehakt: nichts geschieht</translation>
    </message>
    <message>
        <source>%1 is not ticked: nothing happens</source>
        <translation>%1 ist nicht angehakt: nichts geschieht</translation>
    </message>
    <message>
        <source>%1: event &apos;%2&apos; failed: %3</source>
        <translation>%1: Ereignis &apos;%2&apos; gescheitert: %3</translation>
    </message>
    <message>
        <source>%1: warning: the box takes &quot;%2&quot; of &quot;%3&quot; (%4 characters)</source>
        <translation>%1: Warnung: das Feld nimmt &quot;%2&quot; von &quot;%3&quot; (%4 Zeichen)</translation>
    </message>
</context>
<context>
    <name>ScriptStepper</name>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Ope&amp;n script…</source>
        <translation>Skript ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>A script such as Save writes, to perform step by step with Next (Ctrl+O)</source>
        <translation>Ein Skript, wie Speichern es schreibt, um es mit Weiter Schritt für Schritt auszuführen (Strg+O)</translation>
    </message>
    <message>
        <source>The script&apos;s next step, performed on the main window (F8)</source>
        <translation>Der nächste Schritt des Skripts, im Hauptfenster ausgeführt (F8)</translation>
    </message>
    <message>
        <source>The script is not opened: %1</source>
        <translation>Das Skript wird nicht geöffnet: %1</translation>
    </message>
    <message>
        <source>Open a script</source>
        <translation>Ein Skript öffnen</translation>
    </message>
    <message>
        <source>Scripts for varianter-trace (*.txt);;All files (*)</source>
        <translation>Skripte für varianter-trace (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Line %1, %2, did nothing: %3 is ticked already.</source>
        <translation>Zeile %1, %2, bewirkte nichts: %3 ist schon angehakt.</translation>
    </message>
    <message>
        <source>Line %1, %2, did nothing: %3 is not ticked.</source>
        <translation>Zeile %1, %2, bewirkte nichts: %3 ist nicht angehakt.</translation>
    </message>
    <message>
        <source>No script is open. Open script reads one; Next performs its steps on the main window, one at a time.</source>
        <translation>Kein Skript ist geöffnet. Skript öffnen liest eines; Weiter führt seine Schritte im Hauptfenster aus, einen nach dem anderen.</translation>
    </message>
    <message>
        <source>Next: line %1, %2 (%3 of %4)</source>
        <translation>Weiter: Zeile %1, %2 (%3 von %4)</translation>
    </message>
    <message>
        <source>The script %1 has ended: every step is done.</source>
        <translation>Das Skript %1 ist zu Ende: jeder Schritt ist ausgeführt.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot start</source>
        <translation>kann nicht starten</translation>
    </message>
</context>
<context>
    <name>StateListing</name>
    <message>
        <source>States:</source>
        <translation>Zustände:</translation>
    </message>
    <message>
        <source>Transitions (from, event, to, handler runs, deepest nesting):</source>
        <translation>Übergänge (von, Ereignis, nach, Handler-Läufe, tiefste Schachtelung):</translation>
    </message>
    <message>
        <source>S%1  %2  -&gt; S%3  runs %4  depth %5</source>
        <translation>S%1  %2  -&gt; S%3  Läufe %4  Tiefe %5</translation>
    </message>
    <message>
        <source>%1 states, %2 transitions (%3 stay in their state); at most %4 handler runs and nesting %5 deep for one event</source>
        <translation>%1 Zustände, %2 Übergänge (%3 bleiben in ihrem Zustand); höchstens %4 Handler-Läufe und Schachtelung %5 tief für ein Ereignis</translation>
    </message>
</context>
<context>
    <name>StepReason</name>
    <message>
        <source>%1 is %2</source>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <source>%1 is %2, taken from %3 (then %4)</source>
        <translation>%1 ist %2, genommen aus %3 (damals %4)</translation>
    </message>
    <message>
        <source>%1 was %2 when the if tested it</source>
        <translation>%1 war %2, als das if es prüfte</translation>
    </message>
    <message>
        <source>%1 sets %2 to %3</source>
        <translation>%1 setzt %2 auf %3</translation>
    </message>
    <message>
        <source>%1 has written ValueRecord: Kind=%2, Payload=%3 (%4)</source>
        <translation>%1 hat ValueRecord geschrieben: Kind=%2, Payload=%3 (%4)</translation>
    </message>
    <message>
        <source>, because %1 is true</source>
        <translation>, weil %1 wahr ist</translation>
    </message>
    <message>
        <source>, because %1 is false</source>
        <translation>, weil %1 falsch ist</translation>
    </message>
    <message>
        <source>%1 holds %2 already, so no handler runs.</source>
        <translation>%1 hat schon %2, also läuft kein Handler.</translation>
    </message>
    <message>
        <source>%1 starts; EdBit holds %2.</source>
        <translation>%1 beginnt; EdBit enthält %2.</translation>
    </message>
    <message>
        <source>The user&apos;s change of %1 runs its handler, %2; EdBit holds %3.</source>
        <translation>Die Änderung von %1 durch den Benutzer lässt seinen Handler laufen, %2; EdBit enthält %3.</translation>
    </message>
    <message>
        <source>%1 has just set %2 to %3, and a change of %2 runs its handler at once: %4 starts inside %1; EdBit holds %5.</source>
        <translation>%1 hat eben %2 auf %3 gesetzt, und eine Änderung von %2 lässt sofort seinen Handler laufen: %4 beginnt innerhalb von %1; EdBit enthält %5.</translation>
    </message>
    <message>
        <source>%1 calls %2; EdBit holds %3.</source>
        <translation>%1 ruft %2 auf; EdBit enthält %3.</translation>
    </message>
    <message>
        <source>ValueRecord changed outside every handler run: Kind=%1, Payload=%2.</source>
        <translation>ValueRecord hat sich außerhalb jedes Handler-Laufs geändert: Kind=%1, Payload=%2.</translation>
    </message>
    <message>
        <source>%1 ends with EdBit %2; %3 goes on after the statement that started it.</source>
        <translation>%1 endet mit EdBit %2; %3 macht nach der Anweisung weiter, die ihn gestartet hat.</translation>
    </message>
    <message>
        <source>%1 ends with EdBit %2: the event is over.</source>
        <translation>%1 endet mit EdBit %2: das Ereignis ist vorbei.</translation>
    </message>
    <message>
        <source>%1 is %2, taken when that showed %3; %4 shows %5 now, but %1 still holds %6.</source>
        <translation>%1 ist %2, genommen, als dort %3 stand; jetzt zeigt %4 %5, aber %1 enthält noch %6.</translation>
    </message>
</context>
<context>
    <name>SteppingControls</name>
    <message>
        <source>&amp;Back</source>
        <translation>Zu&amp;rück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Schritt %1 von %2: %3</translation>
    </message>
    <message>
        <source>before the event</source>
        <translation>vor dem Ereignis</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>Step &amp;over</source>
        <translation>Lauf &amp;überspringen</translation>
    </message>
    <message>
        <source>Step ou&amp;t</source>
        <translation>Aus dem Lauf &amp;heraus</translation>
    </message>
    <message>
        <source>Play the steps</source>
        <translation>Die Schritte abspielen</translation>
    </message>
    <message>
        <source>Speed of playing</source>
        <translation>Tempo des Abspielens</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Walks the steps to the end of the event (Space on the slider)</source>
        <translation>Geht die Schritte bis zum Ende des Ereignisses durch (Leertaste auf dem Schieberegler)</translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>Back one step</source>
        <translation>Einen Schritt zurück</translation>
    </message>
    <message>
        <source>Forward one step</source>
        <translation>Einen Schritt vor</translation>
    </message>
    <message>
        <source>To the step after the run this write sets off (F10)</source>
        <translation>Zum Schritt nach dem Lauf, den dieses Schreiben auslöst (F10)</translation>
    </message>
    <message>
        <source>To the step after the run around this step ends (Shift+F11)</source>
        <translation>Zum Schritt nach dem Ende des Laufs um diesen Schritt (Umschalt+F11)</translation>
    </message>
    <message>
        <source>the user changes %1; %2</source>
        <translation>der Benutzer ändert %1; %2</translation>
    </message>
    <message>
        <source>Step shown</source>
        <translation>Gezeigter Schritt</translation>
    </message>
</context>
<context>
    <name>TraceLines</name>
    <message>
        <source>ticked</source>
        <translation>angehakt</translation>
    </message>
    <message>
        <source>unticked</source>
        <translation>nicht angehakt</translation>
    </message>
    <message>
        <source> begins, EdBit %1</source>
        <translation> beginnt, EdBit %1</translation>
    </message>
    <message>
        <source>%1 ends, EdBit %2</source>
        <translation>%1 endet, EdBit %2</translation>
    </message>
    <message>
        <source>sets %1 to %2</source>
        <translation>setzt %1 auf %2</translation>
    </message>
    <message>
        <source>, no change</source>
        <translation>, keine Änderung</translation>
    </message>
    <message>
        <source>runs: %1</source>
        <translation>Läufe: %1</translation>
    </message>
    <message>
        <source> (%1), deepest nesting: %2</source>
        <translation> (%1), tiefste Schachtelung: %2</translation>
    </message>
    <message>
        <source>focus now on %1</source>
        <translation>Fokus jetzt auf %1</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no item of a radio group</comment>
        <translation>keine Farbe</translation>
    </message>
</context>
<context>
    <name>Tracer</name>
    <message>
        <source>why: %1</source>
        <translation>warum: %1</translation>
    </message>
</context>
<context>
    <name>VarianterTrace</name>
    <message>
        <source>argument %1</source>
        <translation>Argument %1</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, Spalte %2</translation>
    </message>
    <message>
        <source>%1: no event in this argument</source>
        <translation>%1: kein Ereignis in diesem Argument</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>reading events from standard input, one per line; end with Ctrl-D</source>
        <translation>lese Ereignisse von der Standardeingabe, eines je Zeile; Ende mit Strg-D</translation>
    </message>
    <message>
        <source>--explore: a handler failed: %1</source>
        <translation>--explore: ein Handler ist gescheitert: %1</translation>
    </message>
    <message>
        <source>cannot read standard input: it is closed</source>
        <translation>Standardeingabe kann nicht gelesen werden: sie ist geschlossen</translation>
    </message>
    <message>
        <source>the window did not become active</source>
        <translation>das Fenster wurde nicht aktiv</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>cannot write standard output: it is closed</source>
        <translation>Standardausgabe kann nicht geschrieben werden: sie ist geschlossen</translation>
    </message>
</context>
<context>
    <name>WhyLine</name>
    <message>
        <source>Why: no handler has run yet.</source>
        <translation>Warum: noch ist kein Handler gelaufen.</translation>
    </message>
    <message>
        <source>Why: %1</source>
        <translation>Warum: %1</translation>
    </message>
</context>
<context>
    <name>WrappedLabel</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>WriteOverQuestion</name>
    <message>
        <source>%1 is no regular file but a FIFO or a device. Write into it?</source>
        <translation>%1 ist keine gewöhnliche Datei, sondern ein FIFO oder ein Gerät. Hineinschreiben?</translation>
    </message>
    <message>
        <source>%1 already exists and is write-protected. Replace it anyway?</source>
        <translation>%1 gibt es schon, und sie ist schreibgeschützt. Trotzdem ersetzen?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 gibt es schon. Ersetzen?</translation>
    </message>
</context>
</TS>
