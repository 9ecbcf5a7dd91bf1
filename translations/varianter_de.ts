<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
