<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TForm1</name>
    <message>
        <source>Плотность ж. кг\м^3, (&gt;0)</source>
        <translation>Liquid density, kg/m³ (&gt; 0)</translation>
    </message>
    <message>
        <source>Радиус шара,м, (0;0.5)</source>
        <translation>Ball radius, m (0; 0.5)</translation>
    </message>
    <message>
        <source>Масса,кг, (&gt;0 )</source>
        <translation>Ball mass, kg (&gt; 0)</translation>
    </message>
</context>
<context>
    <name>ParameterEntry</name>
    <message>
        <source>error, incorrect size, &#xd;
 please insert new number &lt;=0,5</source>
        <translation>Error: the radius is too large.&#xd;
Please enter a number no greater than 0.5.</translation>
    </message>
    <message>
        <source>Mass cant be negative</source>
        <translation>The mass cannot be negative or 0.</translation>
    </message>
    <message>
        <source>Cant be negative or equval 0</source>
        <translation>The density cannot be negative or 0.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>&apos;%1&apos; is not a valid number.</translation>
    </message>
</context>
<context>
    <name>SpokenState</name>
    <message>
        <source>The ball rests at the bottom of the vessel.</source>
        <translation>The ball rests at the bottom of the vessel.</translation>
    </message>
    <message>
        <source>The ball is rising through the liquid.</source>
        <translation>The ball is rising through the liquid.</translation>
    </message>
    <message>
        <source>The ball is above the surface of the liquid.</source>
        <translation>The ball is above the surface of the liquid.</translation>
    </message>
    <message>
        <source>The ball is falling back.</source>
        <translation>The ball is falling back.</translation>
    </message>
    <message>
        <source>The ball is floating at the surface.</source>
        <translation>The ball is floating at the surface.</translation>
    </message>
    <message>
        <source>The ball is sinking.</source>
        <translation>The ball is sinking.</translation>
    </message>
    <message>
        <source>The ball has sunk and rests on the bottom.</source>
        <translation>The ball has sunk and rests on the bottom.</translation>
    </message>
    <message>
        <source>The ball&apos;s motion has no finite value.</source>
        <translation>The ball&apos;s motion has no finite value.</translation>
    </message>
    <message>
        <source>A vessel of liquid seen from the side, with a ball in it</source>
        <translation>A vessel of liquid seen from the side, with a ball in it</translation>
    </message>
    <message>
        <source>This program cannot draw the picture here: it is drawn with OpenGL (in a browser, WebGL), which is turned off or not available (a setting, a school policy or an old graphics card). The fields, the buttons and the messages work as usual.</source>
        <translation>This program cannot draw the picture here: it is drawn with OpenGL (in a browser, WebGL), which is turned off or not available (a setting, a school policy or an old graphics card). The fields, the buttons and the messages work as usual.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The program has ended. Reload the page to start it again.</source>
        <translation>The program has ended. Reload the page to start it again.</translation>
    </message>
    <message>
        <source>Shortcut: Alt+L</source>
        <translation>Shortcut: Alt+L</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
</context>
<context>
    <name>CaptionBar</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
