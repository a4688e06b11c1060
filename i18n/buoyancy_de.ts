<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TForm1</name>
    <message>
        <source>Плотность ж. кг\м^3, (&gt;0)</source>
        <translation>Dichte der Flüssigkeit, kg/m³ (&gt; 0)</translation>
    </message>
    <message>
        <source>Радиус шара,м, (0;0.5)</source>
        <translation>Kugelradius, m (0; 0.5)</translation>
    </message>
    <message>
        <source>Масса,кг, (&gt;0 )</source>
        <translation>Kugelmasse, kg (&gt; 0)</translation>
    </message>
</context>
<context>
    <name>ParameterEntry</name>
    <message>
        <source>error, incorrect size, &#xd;
 please insert new number &lt;=0,5</source>
        <translation>Fehler: Der Radius ist zu groß.&#xd;
Bitte eine Zahl bis höchstens 0,5 eingeben.</translation>
    </message>
    <message>
        <source>Mass cant be negative</source>
        <translation>Die Masse darf nicht negativ oder 0 sein.</translation>
    </message>
    <message>
        <source>Cant be negative or equval 0</source>
        <translation>Die Dichte darf nicht negativ oder 0 sein.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>„%1“ ist keine gültige Zahl.</translation>
    </message>
</context>
<context>
    <name>SpokenState</name>
    <message>
        <source>The ball rests at the bottom of the vessel.</source>
        <translation>Die Kugel liegt am Boden des Gefäßes.</translation>
    </message>
    <message>
        <source>The ball is rising through the liquid.</source>
        <translation>Die Kugel steigt durch die Flüssigkeit auf.</translation>
    </message>
    <message>
        <source>The ball is above the surface of the liquid.</source>
        <translation>Die Kugel ist über der Oberfläche der Flüssigkeit.</translation>
    </message>
    <message>
        <source>The ball is falling back.</source>
        <translation>Die Kugel fällt zurück.</translation>
    </message>
    <message>
        <source>The ball is floating at the surface.</source>
        <translation>Die Kugel schwimmt an der Oberfläche.</translation>
    </message>
    <message>
        <source>The ball is sinking.</source>
        <translation>Die Kugel sinkt.</translation>
    </message>
    <message>
        <source>The ball has sunk and rests on the bottom.</source>
        <translation>Die Kugel ist gesunken und liegt auf dem Boden.</translation>
    </message>
    <message>
        <source>The ball&apos;s motion has no finite value.</source>
        <translation>Die Bewegung der Kugel hat keinen endlichen Wert.</translation>
    </message>
    <message>
        <source>A vessel of liquid seen from the side, with a ball in it</source>
        <translation>Ein Gefäß mit Flüssigkeit, von der Seite gesehen, mit einer Kugel darin</translation>
    </message>
    <message>
        <source>This program cannot draw the picture here: it is drawn with OpenGL (in a browser, WebGL), which is turned off or not available (a setting, a school policy or an old graphics card). The fields, the buttons and the messages work as usual.</source>
        <translation>Dieses Programm kann das Bild hier nicht zeichnen: Es wird mit OpenGL (in einem Browser: WebGL) gezeichnet, das ausgeschaltet oder nicht verfügbar ist (eine Einstellung, eine Schulrichtlinie oder eine alte Grafikkarte). Die Felder, die Schaltflächen und die Meldungen funktionieren wie gewohnt.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The program has ended. Reload the page to start it again.</source>
        <translation>Das Programm ist beendet. Laden Sie die Seite neu, um es wieder zu starten.</translation>
    </message>
    <message>
        <source>Shortcut: Alt+L</source>
        <translation>Tastenkürzel: Alt+L</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Download CSV</source>
        <translation>CSV herunterladen</translation>
    </message>
    <message>
        <source>Download JSON</source>
        <translation>JSON herunterladen</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>The link is copied.</source>
        <translation>Der Link ist kopiert.</translation>
    </message>
    <message>
        <source>Copy the link from the field below.</source>
        <translation>Kopieren Sie den Link aus dem Feld unten.</translation>
    </message>
</context>
<context>
    <name>RunData</name>
    <message>
        <source>Run data</source>
        <translation>Laufdaten</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <source>Height (m)</source>
        <translation>Höhe (m)</translation>
    </message>
    <message>
        <source>Velocity (m/s)</source>
        <translation>Geschwindigkeit (m/s)</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Liquid surface</source>
        <translation>Flüssigkeitsoberfläche</translation>
    </message>
    <message>
        <source>Chart of the ball&apos;s height and velocity against time</source>
        <translation>Diagramm der Höhe und Geschwindigkeit der Kugel über der Zeit</translation>
    </message>
    <message>
        <source>Last rows</source>
        <translation>Letzte Zeilen</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Save the run&apos;s record</source>
        <translation>Aufzeichnung des Laufs speichern</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>CSV, exact reals (*.csv)</source>
        <translation>CSV, exakte Zahlen (*.csv)</translation>
    </message>
    <message>
        <source>JSON, exact reals (*.json)</source>
        <translation>JSON, exakte Zahlen (*.json)</translation>
    </message>
    <message>
        <source>The record could not be written to %1: %2</source>
        <translation>Die Aufzeichnung konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>No run yet: press Go! to start one.</source>
        <translation>Noch kein Lauf: Go! startet einen.</translation>
    </message>
    <message>
        <source>Peak height %1 m at %2 s.</source>
        <translation>Größte Höhe %1 m bei %2 s.</translation>
    </message>
    <message>
        <source>Settled at %1 m.</source>
        <translation>Eingependelt bei %1 m.</translation>
    </message>
    <message>
        <source>The record is full: it stopped after %1 steps. The run goes on without it.</source>
        <translation>Die Aufzeichnung ist voll: Sie endete nach %1 Schritten. Der Lauf geht ohne sie weiter.</translation>
    </message>
</context>
<context>
    <name>CaptionBar</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
