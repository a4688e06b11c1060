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
</context>
<context>
    <name>CaptionBar</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
