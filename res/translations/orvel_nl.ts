<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Enter expression    </source>
        <translation>Voer een expressie in    </translation>
    </message>
    <message>
        <source>Paste number here   </source>
        <translation>Getal ontbreekt   </translation>
    </message>
    <message>
        <source>Paste operator here </source>
        <translation>Operator ontbreekt </translation>
    </message>
    <message>
        <source> Together '%s'  </source>
        <translation> Tekens “%s” na elkaar  </translation>
    </message>
    <message>
        <source>Unknown function</source>
        <translation>Onbekende functie</translation>
    </message>
    <message>
        <source>Unknown constant</source>
        <translation>Onbekende constante</translation>
    </message>
    <message>
        <source>Unknown symbol '%s'</source>
        <translation>Onbekend teken “%s”</translation>
    </message>
    <message>
        <source>Missing '('</source>
        <translation>“(” ontbreekt</translation>
    </message>
    <message>
        <source>Missing ')'</source>
        <translation>“)” ontbreekt</translation>
    </message>
    <message>
        <source>Missing '(' and ')'</source>
        <translation>“(” en “)” ontbreken</translation>
    </message>
    <message>
        <source>Division to the zero!</source>
        <translation>Deling door nul!</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Encountered an improper argument.</source>
        <translation>Ongeldig argument aangetroffen.</translation>
    </message>
    <message>
        <source>No program could open the help page. Open it in a web browser:
%s</source>
        <translation>Geen enkel programma kon de helppagina openen. Open deze in een webbrowser:
%s</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>Expressie te lang</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Round</source>
        <translation>Afronden</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Hoeken</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Graden</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radialen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Notatie</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimaal</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octaal</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hexadecimaal</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponentieel</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Lettertype...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Help-onderwerpen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Geschiedenis wissen</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>Geschiedenis bewaren</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Technisch</translation>
    </message>
    <message>
        <source>Group digits</source>
        <translation>Cijfers groeperen</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Resultaat kopiëren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
</context>
<context>
    <name>COrvelDlg</name>
    <message>
        <source>Expression</source>
        <translation>Expressie</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Result (Enter)</source>
        <translation>Resultaat (Enter)</translation>
    </message>
    <message>
        <source>, %s selected</source>
        <translation>, %s geselecteerd</translation>
    </message>
    <message>
        <source>Too long to paste</source>
        <translation>Te lang om te plakken</translation>
    </message>
    <message>
        <source>History not kept</source>
        <translation>Geschiedenis niet bewaard</translation>
    </message>
    <message>
        <source>Top / No-top toggle</source>
        <translation>Altijd bovenop: aan / uit</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Altijd bovenop</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvel</source>
        <translation>Info over Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>klik hier</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Contact Form:</source>
        <translation>Contact:</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the Orvel developers.
Provided as is, without any warranty.</source>
        <translation>Copyright (C) 2024 de makers van Orvel.
Geleverd zoals het is, zonder garantie.</translation>
    </message>
    <message>
        <source>Send e-mail to support</source>
        <translation>E-mail sturen naar support</translation>
    </message>
    <message>
        <source>Go to the home page</source>
        <translation>Naar de website</translation>
    </message>
    <message>
        <source>Orvel ver. %s</source>
        <translation>Orvel, versie %s</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Calculator</source>
        <translation>Rekenmachine</translation>
    </message>
    <message>
        <source>Small calculator for typed expressions</source>
        <translation>Kleine rekenmachine voor getypte expressies</translation>
    </message>
    <message>
        <source>calculator;math;arithmetic;expression;formula;</source>
        <translation>rekenmachine;rekenen;wiskunde;rekenkunde;som;expressie;formule;calculator;</translation>
    </message>
    <message>
        <source>Orvel is a small, fast desktop calculator for typed expressions. Type an expression such as 2*(3+4)^2, press Enter and read the value. When an expression is faulty, Orvel says in a few words what is missing and selects the faulty place, so the fix can be typed at once.</source>
        <translation>Orvel is een kleine, snelle desktoprekenmachine voor getypte expressies. Typ een expressie zoals 2*(3+4)^2, druk op Enter en lees de waarde af. Als een expressie een fout bevat, zegt Orvel in een paar woorden wat er ontbreekt en selecteert het de foute plek, zodat de correctie meteen getypt kan worden.</translation>
    </message>
    <message>
        <source>It knows the four basic operations, per cent, powers, roots and parentheses, fifteen functions such as sin, log and abs, and fourteen named constants such as pi and e. Angles are taken in degrees or radians; results are rounded automatically or to a fixed number of digits and written in decimal, octal, hexadecimal or exponent form. The small window can stay above all others.</source>
        <translation>Het kent de vier hoofdbewerkingen, procenten, machten, wortels en haakjes, vijftien functies zoals sin, log en abs, en veertien constanten met een naam zoals pi en e. Hoeken worden in graden of radialen opgegeven; resultaten worden automatisch of op een vast aantal cijfers afgerond en decimaal, octaal, hexadecimaal of in exponentnotatie geschreven. Het kleine venster kan boven alle andere blijven.</translation>
    </message>
    <message>
        <source>The orvel-eval command runs the same engine from a terminal or a script.</source>
        <translation>De opdracht orvel-eval gebruikt dezelfde rekenkern vanuit een terminal of een script.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Calculator for typed expressions</source>
        <translation>Rekenmachine voor getypte expressies</translation>
    </message>
</context>
</TS>
