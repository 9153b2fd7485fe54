<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Enter expression    </source>
        <translation>Skriv ett uttryck    </translation>
    </message>
    <message>
        <source>Paste number here   </source>
        <translation>Tal saknas   </translation>
    </message>
    <message>
        <source>Paste operator here </source>
        <translation>Operator saknas </translation>
    </message>
    <message>
        <source> Together '%s'  </source>
        <translation> Tecknen ”%s” i följd  </translation>
    </message>
    <message>
        <source>Unknown function</source>
        <translation>Okänd funktion</translation>
    </message>
    <message>
        <source>Unknown constant</source>
        <translation>Okänd konstant</translation>
    </message>
    <message>
        <source>Unknown symbol '%s'</source>
        <translation>Okänt tecken ”%s”</translation>
    </message>
    <message>
        <source>Missing '('</source>
        <translation>”(” saknas</translation>
    </message>
    <message>
        <source>Missing ')'</source>
        <translation>”)” saknas</translation>
    </message>
    <message>
        <source>Missing '(' and ')'</source>
        <translation>”(” och ”)” saknas</translation>
    </message>
    <message>
        <source>Division to the zero!</source>
        <translation>Division med noll!</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>Encountered an improper argument.</source>
        <translation>Ett ogiltigt argument påträffades.</translation>
    </message>
    <message>
        <source>No program could open the help page. Open it in a web browser:
%s</source>
        <translation>Inget program kunde öppna hjälpsidan. Öppna den i en webbläsare:
%s</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>Uttrycket är för långt</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Round</source>
        <translation>Avrundning</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Vinklar</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grader</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianer</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktal</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponentiell</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Typsnitt...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Hjälpavsnitt</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Rensa historik</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>Spara historik</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Teknisk</translation>
    </message>
    <message>
        <source>Group digits</source>
        <translation>Gruppera siffror</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Kopiera resultat</translation>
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
        <translation>Uttryck</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Result (Enter)</source>
        <translation>Resultat (Enter)</translation>
    </message>
    <message>
        <source>, %s selected</source>
        <translation>, %s markerat</translation>
    </message>
    <message>
        <source>Too long to paste</source>
        <translation>För långt för att klistra in</translation>
    </message>
    <message>
        <source>History not kept</source>
        <translation>Historiken sparas inte</translation>
    </message>
    <message>
        <source>Top / No-top toggle</source>
        <translation>Överst: på / av</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Alltid överst</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Meny</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvel</source>
        <translation>Om Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>klicka här</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Webbplats:</translation>
    </message>
    <message>
        <source>Contact Form:</source>
        <translation>Kontaktformulär:</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the Orvel developers.
Provided as is, without any warranty.</source>
        <translation>Copyright (C) 2024 utvecklarna av Orvel.
Levereras i befintligt skick, utan garanti.</translation>
    </message>
    <message>
        <source>Send e-mail to support</source>
        <translation>Skicka e-post till supporten</translation>
    </message>
    <message>
        <source>Go to the home page</source>
        <translation>Gå till webbplatsen</translation>
    </message>
    <message>
        <source>Orvel ver. %s</source>
        <translation>Orvel version %s</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Calculator</source>
        <translation>Miniräknare</translation>
    </message>
    <message>
        <source>Small calculator for typed expressions</source>
        <translation>Liten miniräknare för inskrivna uttryck</translation>
    </message>
    <message>
        <source>calculator;math;arithmetic;expression;formula;</source>
        <translation>miniräknare;kalkylator;räkna;matematik;aritmetik;uttryck;formel;calculator;</translation>
    </message>
    <message>
        <source>Orvel is a small, fast desktop calculator for typed expressions. Type an expression such as 2*(3+4)^2, press Enter and read the value. When an expression is faulty, Orvel says in a few words what is missing and selects the faulty place, so the fix can be typed at once.</source>
        <translation>Orvel är en liten, snabb miniräknare för inskrivna uttryck. Skriv ett uttryck som 2*(3+4)^2, tryck på Enter och läs av värdet. När ett uttryck är felaktigt säger Orvel med några få ord vad som saknas och markerar det felaktiga stället, så att rättelsen kan skrivas in direkt.</translation>
    </message>
    <message>
        <source>It knows the four basic operations, per cent, powers, roots and parentheses, fifteen functions such as sin, log and abs, and fourteen named constants such as pi and e. Angles are taken in degrees or radians; results are rounded automatically or to a fixed number of digits and written in decimal, octal, hexadecimal or exponent form. The small window can stay above all others.</source>
        <translation>Den kan de fyra räknesätten, procent, potenser, rötter och parenteser, femton funktioner som sin, log och abs, och fjorton namngivna konstanter som pi och e. Vinklar anges i grader eller radianer; resultaten avrundas automatiskt eller till ett fast antal siffror och skrivs i decimal, oktal, hexadecimal eller exponentiell form. Det lilla fönstret kan ligga över alla andra fönster.</translation>
    </message>
    <message>
        <source>The orvel-eval command runs the same engine from a terminal or a script.</source>
        <translation>Kommandot orvel-eval kör samma beräkningsmotor från en terminal eller ett skript.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Calculator for typed expressions</source>
        <translation>Miniräknare för inskrivna uttryck</translation>
    </message>
</context>
</TS>
