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
    <message>
        <source>Download CSV</source>
        <translation>Download CSV</translation>
    </message>
    <message>
        <source>Download JSON</source>
        <translation>Download JSON</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>The link is copied.</source>
        <translation>The link is copied.</translation>
    </message>
    <message>
        <source>Copy the link from the field below.</source>
        <translation>Copy the link from the field below.</translation>
    </message>
</context>
<context>
    <name>RunData</name>
    <message>
        <source>Run data</source>
        <translation>Run data</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>Height (m)</source>
        <translation>Height (m)</translation>
    </message>
    <message>
        <source>Velocity (m/s)</source>
        <translation>Velocity (m/s)</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Liquid surface</source>
        <translation>Liquid surface</translation>
    </message>
    <message>
        <source>Chart of the ball&apos;s height and velocity against time</source>
        <translation>Chart of the ball&apos;s height and velocity against time</translation>
    </message>
    <message>
        <source>Last rows</source>
        <translation>Last rows</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Save the run&apos;s record</source>
        <translation>Save the run&apos;s record</translation>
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
        <translation>CSV, exact reals (*.csv)</translation>
    </message>
    <message>
        <source>JSON, exact reals (*.json)</source>
        <translation>JSON, exact reals (*.json)</translation>
    </message>
    <message>
        <source>The record could not be written to %1: %2</source>
        <translation>The record could not be written to %1: %2</translation>
    </message>
    <message>
        <source>No run yet: press Go! to start one.</source>
        <translation>No run yet: press Go! to start one.</translation>
    </message>
    <message>
        <source>Peak height %1 m at %2 s.</source>
        <translation>Peak height %1 m at %2 s.</translation>
    </message>
    <message>
        <source>Settled at %1 m.</source>
        <translation>Settled at %1 m.</translation>
    </message>
    <message>
        <source>The record is full: it stopped after %1 steps. The run goes on without it.</source>
        <translation>The record is full: it stopped after %1 steps. The run goes on without it.</translation>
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
