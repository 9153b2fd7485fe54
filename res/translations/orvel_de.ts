<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Enter expression    </source>
        <translation>Ausdruck eingeben   </translation>
    </message>
    <message>
        <source>Paste number here   </source>
        <translation>Zahl hier einfügen  </translation>
    </message>
    <message>
        <source>Paste operator here </source>
        <translation>Operator hier einfügen </translation>
    </message>
    <message>
        <source> Together '%s'  </source>
        <translation> Zusammen '%s'  </translation>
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
        <translation>Unbekanntes Zeichen '%s'</translation>
    </message>
    <message>
        <source>Missing '('</source>
        <translation>'(' fehlt</translation>
    </message>
    <message>
        <source>Missing ')'</source>
        <translation>')' fehlt</translation>
    </message>
    <message>
        <source>Missing '(' and ')'</source>
        <translation>'(' und ')' fehlen</translation>
    </message>
    <message>
        <source>Division to the zero!</source>
        <translation>Division durch null!</translation>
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
        <translation>Schrift...</translation>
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
</context>
</TS>
