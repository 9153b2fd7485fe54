<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Enter expression    </source>
        <translation>Ausdruck eingeben    </translation>
    </message>
    <message>
        <source>Paste number here   </source>
        <translation>Zahl fehlt   </translation>
    </message>
    <message>
        <source>Paste operator here </source>
        <translation>Operator fehlt </translation>
    </message>
    <message>
        <source> Together '%s'  </source>
        <translation> „%s“ nacheinander  </translation>
    </message>
    <message>
        <source>Unknown function</source>
        <translation>Unbekannte Funktion</translation>
    </message>
    <message>
        <source>Unknown constant</source>
        <translation>Unbekannte Konstante</translation>
    </message>
    <message>
        <source>Unknown symbol '%s'</source>
        <translation>Unbekanntes Zeichen „%s“</translation>
    </message>
    <message>
        <source>Missing '('</source>
        <translation>„(“ fehlt</translation>
    </message>
    <message>
        <source>Missing ')'</source>
        <translation>„)“ fehlt</translation>
    </message>
    <message>
        <source>Missing '(' and ')'</source>
        <translation>„(“ und „)“ fehlen</translation>
    </message>
    <message>
        <source>Division to the zero!</source>
        <translation>Division durch Null!</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Encountered an improper argument.</source>
        <translation>Ungültiges Argument gefunden.</translation>
    </message>
    <message>
        <source>No program could open the help page. Open it in a web browser:
%s</source>
        <translation>Die Hilfeseite konnte nicht geöffnet werden. Öffnen Sie sie in einem Webbrowser:
%s</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>Ausdruck zu lang</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Round</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Bogenmaß</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktal</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponential</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Schriftart...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>Verlauf behalten</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Technisch</translation>
    </message>
    <message>
        <source>Group digits</source>
        <translation>Ziffern gruppieren</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Strg+Umschalt+C</translation>
    </message>
</context>
<context>
    <name>COrvelDlg</name>
    <message>
        <source>Expression</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Result (Enter)</source>
        <translation>Ergebnis (Eingabetaste)</translation>
    </message>
    <message>
        <source>, %s selected</source>
        <translation>, %s ausgewählt</translation>
    </message>
    <message>
        <source>Too long to paste</source>
        <translation>Zu lang zum Einfügen</translation>
    </message>
    <message>
        <source>History not kept</source>
        <translation>Verlauf nicht gespeichert</translation>
    </message>
    <message>
        <source>Top / No-top toggle</source>
        <translation>Im Vordergrund: ein / aus</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menü</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvel</source>
        <translation>Über Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>hier klicken</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Contact Form:</source>
        <translation>Kontakt:</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the Orvel developers.
Provided as is, without any warranty.</source>
        <translation>Copyright (C) 2024 die Orvel-Entwickler.
Ohne jegliche Gewährleistung.</translation>
    </message>
    <message>
        <source>Send e-mail to support</source>
        <translation>E-Mail an den Support</translation>
    </message>
    <message>
        <source>Go to the home page</source>
        <translation>Zur Website</translation>
    </message>
    <message>
        <source>Orvel ver. %s</source>
        <translation>Orvel, Version %s</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Calculator</source>
        <translation>Taschenrechner</translation>
    </message>
    <message>
        <source>Small calculator for typed expressions</source>
        <translation>Kleiner Rechner für eingetippte Ausdrücke</translation>
    </message>
    <message>
        <source>calculator;math;arithmetic;expression;formula;</source>
        <translation>Taschenrechner;Rechner;Mathematik;Rechnen;Arithmetik;Ausdruck;Formel;calculator;</translation>
    </message>
    <message>
        <source>Orvel is a small, fast desktop calculator for typed expressions. Type an expression such as 2*(3+4)^2, press Enter and read the value. When an expression is faulty, Orvel says in a few words what is missing and selects the faulty place, so the fix can be typed at once.</source>
        <translation>Orvel ist ein kleiner, schneller Desktop-Rechner für eingetippte Ausdrücke. Geben Sie einen Ausdruck wie 2*(3+4)^2 ein, drücken Sie die Eingabetaste und lesen Sie den Wert ab. Ist ein Ausdruck fehlerhaft, sagt Orvel in wenigen Worten, was fehlt, und markiert die fehlerhafte Stelle, sodass die Korrektur sofort eingetippt werden kann.</translation>
    </message>
    <message>
        <source>It knows the four basic operations, per cent, powers, roots and parentheses, fifteen functions such as sin, log and abs, and fourteen named constants such as pi and e. Angles are taken in degrees or radians; results are rounded automatically or to a fixed number of digits and written in decimal, octal, hexadecimal or exponent form. The small window can stay above all others.</source>
        <translation>Er kennt die vier Grundrechenarten, Prozent, Potenzen, Wurzeln und Klammern, fünfzehn Funktionen wie sin, log und abs sowie vierzehn benannte Konstanten wie pi und e. Winkel werden in Grad oder im Bogenmaß angegeben; Ergebnisse werden automatisch oder auf eine feste Stellenzahl gerundet und dezimal, oktal, hexadezimal oder in Exponentialdarstellung geschrieben. Das kleine Fenster kann über allen anderen bleiben.</translation>
    </message>
    <message>
        <source>The orvel-eval command runs the same engine from a terminal or a script.</source>
        <translation>Der Befehl orvel-eval rechnet mit derselben Rechenlogik im Terminal oder in einem Skript.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Calculator for typed expressions</source>
        <translation>Rechner für eingetippte Ausdrücke</translation>
    </message>
</context>
</TS>
