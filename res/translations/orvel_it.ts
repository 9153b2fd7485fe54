<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Enter expression    </source>
        <translation>Digita un’espressione    </translation>
    </message>
    <message>
        <source>Paste number here   </source>
        <translation>Manca un numero   </translation>
    </message>
    <message>
        <source>Paste operator here </source>
        <translation>Manca un operatore </translation>
    </message>
    <message>
        <source> Together '%s'  </source>
        <translation> Segni «%s» consecutivi  </translation>
    </message>
    <message>
        <source>Unknown function</source>
        <translation>Funzione sconosciuta</translation>
    </message>
    <message>
        <source>Unknown constant</source>
        <translation>Costante sconosciuta</translation>
    </message>
    <message>
        <source>Unknown symbol '%s'</source>
        <translation>Simbolo sconosciuto «%s»</translation>
    </message>
    <message>
        <source>Missing '('</source>
        <translation>Manca «(»</translation>
    </message>
    <message>
        <source>Missing ')'</source>
        <translation>Manca «)»</translation>
    </message>
    <message>
        <source>Missing '(' and ')'</source>
        <translation>Mancano «(» e «)»</translation>
    </message>
    <message>
        <source>Division to the zero!</source>
        <translation>Divisione per zero!</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Encountered an improper argument.</source>
        <translation>Trovato un argomento non valido.</translation>
    </message>
    <message>
        <source>No program could open the help page. Open it in a web browser:
%s</source>
        <translation>Nessun programma è riuscito ad aprire la pagina della guida. Aprila in un browser web:
%s</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>Espressione troppo lunga</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Round</source>
        <translation>Arrotondamento</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Angoli</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Gradi</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianti</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimale</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Ottale</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Esadecimale</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Esponenziale</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Carattere...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Argomenti della guida</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>Conserva cronologia</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Ingegneristico</translation>
    </message>
    <message>
        <source>Group digits</source>
        <translation>Raggruppa cifre</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copia risultato</translation>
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
        <translation>Espressione</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Result (Enter)</source>
        <translation>Risultato (Invio)</translation>
    </message>
    <message>
        <source>, %s selected</source>
        <translation>, %s selezionato</translation>
    </message>
    <message>
        <source>Too long to paste</source>
        <translation>Troppo lungo da incollare</translation>
    </message>
    <message>
        <source>History not kept</source>
        <translation>Cronologia non conservata</translation>
    </message>
    <message>
        <source>Top / No-top toggle</source>
        <translation>Sempre in primo piano: sì / no</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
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
        <translation>Informazioni su Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>clicca qui</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Sito web:</translation>
    </message>
    <message>
        <source>Contact Form:</source>
        <translation>Contatti:</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the Orvel developers.
Provided as is, without any warranty.</source>
        <translation>Copyright (C) 2024 gli autori di Orvel.
Fornito così com’è, senza alcuna garanzia.</translation>
    </message>
    <message>
        <source>Send e-mail to support</source>
        <translation>Scrivi all’assistenza</translation>
    </message>
    <message>
        <source>Go to the home page</source>
        <translation>Vai al sito web</translation>
    </message>
    <message>
        <source>Orvel ver. %s</source>
        <translation>Orvel, versione %s</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Small calculator for typed expressions</source>
        <translation>Piccola calcolatrice per espressioni digitate</translation>
    </message>
    <message>
        <source>calculator;math;arithmetic;expression;formula;</source>
        <translation>calcolatrice;matematica;aritmetica;calcolo;espressione;formula;calculator;</translation>
    </message>
    <message>
        <source>Orvel is a small, fast desktop calculator for typed expressions. Type an expression such as 2*(3+4)^2, press Enter and read the value. When an expression is faulty, Orvel says in a few words what is missing and selects the faulty place, so the fix can be typed at once.</source>
        <translation>Orvel è una calcolatrice desktop piccola e veloce per espressioni digitate. Digita un’espressione come 2*(3+4)^2, premi Invio e leggi il valore. Quando un’espressione contiene un errore, Orvel dice in poche parole che cosa manca e seleziona il punto errato, così la correzione si può digitare subito.</translation>
    </message>
    <message>
        <source>It knows the four basic operations, per cent, powers, roots and parentheses, fifteen functions such as sin, log and abs, and fourteen named constants such as pi and e. Angles are taken in degrees or radians; results are rounded automatically or to a fixed number of digits and written in decimal, octal, hexadecimal or exponent form. The small window can stay above all others.</source>
        <translation>Conosce le quattro operazioni, la percentuale, le potenze, le radici e le parentesi, quindici funzioni come sin, log e abs e quattordici costanti con nome come pi ed e. Gli angoli si esprimono in gradi o radianti; i risultati sono arrotondati automaticamente o a un numero fisso di cifre e scritti in forma decimale, ottale, esadecimale o esponenziale. La piccola finestra può restare sopra tutte le altre.</translation>
    </message>
    <message>
        <source>The orvel-eval command runs the same engine from a terminal or a script.</source>
        <translation>Il comando orvel-eval usa lo stesso motore di calcolo da un terminale o da uno script.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Calculator for typed expressions</source>
        <translation>Calcolatrice per espressioni digitate</translation>
    </message>
</context>
</TS>
