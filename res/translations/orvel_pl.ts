<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Enter expression    </source>
        <translation>Wpisz wyrażenie    </translation>
    </message>
    <message>
        <source>Paste number here   </source>
        <translation>Brak liczby   </translation>
    </message>
    <message>
        <source>Paste operator here </source>
        <translation>Brak operatora </translation>
    </message>
    <message>
        <source> Together '%s'  </source>
        <translation> Znaki „%s” obok siebie  </translation>
    </message>
    <message>
        <source>Unknown function</source>
        <translation>Nieznana funkcja</translation>
    </message>
    <message>
        <source>Unknown constant</source>
        <translation>Nieznana stała</translation>
    </message>
    <message>
        <source>Unknown symbol '%s'</source>
        <translation>Nieznany znak „%s”</translation>
    </message>
    <message>
        <source>Missing '('</source>
        <translation>Brak „(”</translation>
    </message>
    <message>
        <source>Missing ')'</source>
        <translation>Brak „)”</translation>
    </message>
    <message>
        <source>Missing '(' and ')'</source>
        <translation>Brak „(” i „)”</translation>
    </message>
    <message>
        <source>Division to the zero!</source>
        <translation>Dzielenie przez zero!</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Encountered an improper argument.</source>
        <translation>Napotkano nieprawidłowy argument.</translation>
    </message>
    <message>
        <source>No program could open the help page. Open it in a web browser:
%s</source>
        <translation>Żaden program nie mógł otworzyć strony pomocy. Otwórz ją w przeglądarce internetowej:
%s</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>Wyrażenie jest za długie</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Round</source>
        <translation>Zaokrąglanie</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Kąty</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Stopnie</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiany</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dziesiętny</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Ósemkowy</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Szesnastkowy</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Wykładniczy</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Czcionka...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Tematy pomocy</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>Zachowuj historię</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Inżynierski</translation>
    </message>
    <message>
        <source>Group digits</source>
        <translation>Grupuj cyfry</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Skopiuj wynik</translation>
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
        <translation>Wyrażenie</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Result (Enter)</source>
        <translation>Wynik (Enter)</translation>
    </message>
    <message>
        <source>, %s selected</source>
        <translation>, zaznaczono: %s</translation>
    </message>
    <message>
        <source>Too long to paste</source>
        <translation>Tekst za długi do wklejenia</translation>
    </message>
    <message>
        <source>History not kept</source>
        <translation>Historia nie jest zachowywana</translation>
    </message>
    <message>
        <source>Top / No-top toggle</source>
        <translation>Na wierzchu: tak / nie</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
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
        <translation>O programie Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>kliknij tutaj</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Strona domowa:</translation>
    </message>
    <message>
        <source>Contact Form:</source>
        <translation>Kontakt:</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the Orvel developers.
Provided as is, without any warranty.</source>
        <translation>Copyright (C) 2024 twórcy programu Orvel.
Dostarczany bez żadnej gwarancji.</translation>
    </message>
    <message>
        <source>Send e-mail to support</source>
        <translation>Napisz do pomocy technicznej</translation>
    </message>
    <message>
        <source>Go to the home page</source>
        <translation>Przejdź do strony domowej</translation>
    </message>
    <message>
        <source>Orvel ver. %s</source>
        <translation>Orvel, wersja %s</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Small calculator for typed expressions</source>
        <translation>Mały kalkulator do wpisywanych wyrażeń</translation>
    </message>
    <message>
        <source>calculator;math;arithmetic;expression;formula;</source>
        <translation>kalkulator;matematyka;arytmetyka;wyrażenie;wzór;obliczenia;calculator;</translation>
    </message>
    <message>
        <source>Orvel is a small, fast desktop calculator for typed expressions. Type an expression such as 2*(3+4)^2, press Enter and read the value. When an expression is faulty, Orvel says in a few words what is missing and selects the faulty place, so the fix can be typed at once.</source>
        <translation>Orvel to mały, szybki kalkulator na pulpit do wpisywanych wyrażeń. Wpisz wyrażenie, np. 2*(3+4)^2, naciśnij Enter i odczytaj wartość. Gdy wyrażenie jest błędne, Orvel w kilku słowach podaje, czego brakuje, i zaznacza błędne miejsce, więc poprawkę można od razu wpisać.</translation>
    </message>
    <message>
        <source>It knows the four basic operations, per cent, powers, roots and parentheses, fifteen functions such as sin, log and abs, and fourteen named constants such as pi and e. Angles are taken in degrees or radians; results are rounded automatically or to a fixed number of digits and written in decimal, octal, hexadecimal or exponent form. The small window can stay above all others.</source>
        <translation>Zna cztery podstawowe działania, procenty, potęgi, pierwiastki i nawiasy, piętnaście funkcji, takich jak sin, log i abs, oraz czternaście nazwanych stałych, takich jak pi i e. Kąty podaje się w stopniach lub radianach; wyniki są zaokrąglane automatycznie lub do stałej liczby cyfr i zapisywane w postaci dziesiętnej, ósemkowej, szesnastkowej lub wykładniczej. Małe okno może pozostawać nad wszystkimi innymi.</translation>
    </message>
    <message>
        <source>The orvel-eval command runs the same engine from a terminal or a script.</source>
        <translation>Polecenie orvel-eval uruchamia ten sam silnik obliczeniowy z terminala lub skryptu.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Calculator for typed expressions</source>
        <translation>Kalkulator do wpisywanych wyrażeń</translation>
    </message>
</context>
</TS>
