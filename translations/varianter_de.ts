<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BitTextPath</name>
    <message>
        <source>%1 from the user</source>
        <translation>%1 vom Benutzer</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 durch %2</translation>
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
        <source>&amp;Events since the start</source>
        <translation>&amp;Ereignisse seit dem Start</translation>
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
        <source>Step through, one write at a time</source>
        <translation>Schritt für Schritt, ein Schreibvorgang nach dem anderen</translation>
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
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>No event yet: change a reading in the main window.</source>
        <translation>Noch kein Ereignis: Ändern Sie eine Lesart im Hauptfenster.</translation>
    </message>
    <message>
        <source>The bit text on its way: %1</source>
        <translation>Der Bit-Text auf seinem Weg: %1</translation>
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
</context>
<context>
    <name>ReadingsDrawing</name>
    <message>
        <source>; just written: %1</source>
        <translation>; eben geschrieben: %1</translation>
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
</context>
<context>
    <name>RunLabel</name>
    <message>
        <source>%1 (for %2)</source>
        <translation>%1 (für %2)</translation>
    </message>
</context>
<context>
    <name>ScriptFile</name>
    <message>
        <source>Events saved from the chain view of varianter Record, since the start or the last reset.</source>
        <translation>Ereignisse aus der Kettenansicht von varianter Record, seit dem Start oder dem letzten Zurücksetzen.</translation>
    </message>
    <message>
        <source>Replay them with: %1</source>
        <translation>Wieder abspielen mit: %1</translation>
    </message>
    <message>
        <source>(event %1 ran no handler)</source>
        <translation>(Ereignis %1 führte keinen Handler aus)</translation>
    </message>
</context>
<context>
    <name>StepThrough</name>
    <message>
        <source>&amp;Back</source>
        <translation>Zu&amp;rück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>Back one write</source>
        <translation>Einen Schreibvorgang zurück</translation>
    </message>
    <message>
        <source>Forward one write</source>
        <translation>Einen Schreibvorgang vor</translation>
    </message>
    <message>
        <source>Write shown</source>
        <translation>Gezeigter Schreibvorgang</translation>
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
        <source>the user changes %1</source>
        <translation>der Benutzer ändert %1</translation>
    </message>
</context>
<context>
    <name>TotalsText</name>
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
</context>
</TS>
