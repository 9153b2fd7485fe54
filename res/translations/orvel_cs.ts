<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Enter expression    </source>
        <translation>Zadejte výraz    </translation>
    </message>
    <message>
        <source>Paste number here   </source>
        <translation>Chybí číslo   </translation>
    </message>
    <message>
        <source>Paste operator here </source>
        <translation>Chybí operátor </translation>
    </message>
    <message>
        <source> Together '%s'  </source>
        <translation> Znaky „%s“ za sebou  </translation>
    </message>
    <message>
        <source>Unknown function</source>
        <translation>Neznámá funkce</translation>
    </message>
    <message>
        <source>Unknown constant</source>
        <translation>Neznámá konstanta</translation>
    </message>
    <message>
        <source>Unknown symbol '%s'</source>
        <translation>Neznámý znak „%s“</translation>
    </message>
    <message>
        <source>Missing '('</source>
        <translation>Chybí „(“</translation>
    </message>
    <message>
        <source>Missing ')'</source>
        <translation>Chybí „)“</translation>
    </message>
    <message>
        <source>Missing '(' and ')'</source>
        <translation>Chybí „(“ a „)“</translation>
    </message>
    <message>
        <source>Division to the zero!</source>
        <translation>Dělení nulou!</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Encountered an improper argument.</source>
        <translation>Zjištěn neplatný argument.</translation>
    </message>
    <message>
        <source>No program could open the help page. Open it in a web browser:
%s</source>
        <translation>Stránku nápovědy nemohl otevřít žádný program. Otevřete ji ve webovém prohlížeči:
%s</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>Výraz je příliš dlouhý</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Round</source>
        <translation>Zaokrouhlení</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Úhly</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Stupně</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiány</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Desítkový</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Osmičkový</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Šestnáctkový</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponenciální</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Písmo...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Témata nápovědy</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O aplikaci...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Vymazat historii</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>Uchovávat historii</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Inženýrský</translation>
    </message>
    <message>
        <source>Group digits</source>
        <translation>Seskupovat číslice</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Kopírovat výsledek</translation>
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
        <translation>Výraz</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Result (Enter)</source>
        <translation>Výsledek (Enter)</translation>
    </message>
    <message>
        <source>, %s selected</source>
        <translation>, vybráno: %s</translation>
    </message>
    <message>
        <source>Too long to paste</source>
        <translation>Příliš dlouhý text k vložení</translation>
    </message>
    <message>
        <source>History not kept</source>
        <translation>Historie se neuchovává</translation>
    </message>
    <message>
        <source>Top / No-top toggle</source>
        <translation>Navrchu: ano / ne</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Vždy navrchu</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Volby</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Nabídka</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvel</source>
        <translation>O aplikaci Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>klikněte sem</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Webové stránky:</translation>
    </message>
    <message>
        <source>Contact Form:</source>
        <translation>Kontakt:</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the Orvel developers.
Provided as is, without any warranty.</source>
        <translation>Copyright (C) 2024 vývojáři aplikace Orvel.
Poskytováno tak, jak je, bez jakékoli záruky.</translation>
    </message>
    <message>
        <source>Send e-mail to support</source>
        <translation>Napsat e-mail podpoře</translation>
    </message>
    <message>
        <source>Go to the home page</source>
        <translation>Přejít na domovskou stránku</translation>
    </message>
    <message>
        <source>Orvel ver. %s</source>
        <translation>Orvel, verze %s</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Calculator</source>
        <translation>Kalkulačka</translation>
    </message>
    <message>
        <source>Small calculator for typed expressions</source>
        <translation>Malá kalkulačka pro zapisované výrazy</translation>
    </message>
    <message>
        <source>calculator;math;arithmetic;expression;formula;</source>
        <translation>kalkulačka;matematika;aritmetika;výraz;vzorec;počítání;calculator;</translation>
    </message>
    <message>
        <source>Orvel is a small, fast desktop calculator for typed expressions. Type an expression such as 2*(3+4)^2, press Enter and read the value. When an expression is faulty, Orvel says in a few words what is missing and selects the faulty place, so the fix can be typed at once.</source>
        <translation>Orvel je malá, rychlá kalkulačka pro zapisované výrazy. Napište výraz, například 2*(3+4)^2, stiskněte Enter a přečtěte si hodnotu. Když je výraz chybný, Orvel několika slovy řekne, co chybí, a označí chybné místo, takže opravu lze hned napsat.</translation>
    </message>
    <message>
        <source>It knows the four basic operations, per cent, powers, roots and parentheses, fifteen functions such as sin, log and abs, and fourteen named constants such as pi and e. Angles are taken in degrees or radians; results are rounded automatically or to a fixed number of digits and written in decimal, octal, hexadecimal or exponent form. The small window can stay above all others.</source>
        <translation>Zná čtyři základní početní operace, procenta, mocniny, odmocniny a závorky, patnáct funkcí, například sin, log a abs, a čtrnáct pojmenovaných konstant, například pi a e. Úhly se zadávají ve stupních nebo radiánech; výsledky se zaokrouhlují automaticky nebo na pevný počet číslic a zapisují se v desítkovém, osmičkovém, šestnáctkovém nebo exponenciálním tvaru. Malé okno může zůstávat nad všemi ostatními.</translation>
    </message>
    <message>
        <source>The orvel-eval command runs the same engine from a terminal or a script.</source>
        <translation>Příkaz orvel-eval spouští stejné výpočetní jádro z terminálu nebo skriptu.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Calculator for typed expressions</source>
        <translation>Kalkulačka pro zapisované výrazy</translation>
    </message>
</context>
</TS>
