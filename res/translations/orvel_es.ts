<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Enter expression    </source>
        <translation>Escriba una expresión    </translation>
    </message>
    <message>
        <source>Paste number here   </source>
        <translation>Falta un número   </translation>
    </message>
    <message>
        <source>Paste operator here </source>
        <translation>Falta un operador </translation>
    </message>
    <message>
        <source> Together '%s'  </source>
        <translation> Signos «%s» seguidos  </translation>
    </message>
    <message>
        <source>Unknown function</source>
        <translation>Función desconocida</translation>
    </message>
    <message>
        <source>Unknown constant</source>
        <translation>Constante desconocida</translation>
    </message>
    <message>
        <source>Unknown symbol '%s'</source>
        <translation>Símbolo desconocido «%s»</translation>
    </message>
    <message>
        <source>Missing '('</source>
        <translation>Falta «(»</translation>
    </message>
    <message>
        <source>Missing ')'</source>
        <translation>Falta «)»</translation>
    </message>
    <message>
        <source>Missing '(' and ')'</source>
        <translation>Faltan «(» y «)»</translation>
    </message>
    <message>
        <source>Division to the zero!</source>
        <translation>¡División entre cero!</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Encountered an improper argument.</source>
        <translation>Se encontró un argumento no válido.</translation>
    </message>
    <message>
        <source>No program could open the help page. Open it in a web browser:
%s</source>
        <translation>Ningún programa pudo abrir la página de ayuda. Ábrala en un navegador web:
%s</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>Expresión demasiado larga</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Round</source>
        <translation>Redondeo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Ángulos</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianes</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponencial</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Fuente...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>Conservar historial</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Ingeniería</translation>
    </message>
    <message>
        <source>Group digits</source>
        <translation>Agrupar dígitos</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Mayús+C</translation>
    </message>
</context>
<context>
    <name>COrvelDlg</name>
    <message>
        <source>Expression</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Result (Enter)</source>
        <translation>Resultado (Intro)</translation>
    </message>
    <message>
        <source>, %s selected</source>
        <translation>, %s seleccionado</translation>
    </message>
    <message>
        <source>Too long to paste</source>
        <translation>Demasiado largo para pegar</translation>
    </message>
    <message>
        <source>History not kept</source>
        <translation>Historial no guardado</translation>
    </message>
    <message>
        <source>Top / No-top toggle</source>
        <translation>Siempre visible: sí / no</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menú</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvel</source>
        <translation>Acerca de Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>haga clic aquí</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Sitio web:</translation>
    </message>
    <message>
        <source>Contact Form:</source>
        <translation>Contacto:</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the Orvel developers.
Provided as is, without any warranty.</source>
        <translation>Copyright (C) 2024 los autores de Orvel.
Se ofrece tal cual, sin garantía.</translation>
    </message>
    <message>
        <source>Send e-mail to support</source>
        <translation>Enviar un correo al soporte</translation>
    </message>
    <message>
        <source>Go to the home page</source>
        <translation>Ir al sitio web</translation>
    </message>
    <message>
        <source>Orvel ver. %s</source>
        <translation>Orvel, versión %s</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Small calculator for typed expressions</source>
        <translation>Pequeña calculadora para expresiones escritas</translation>
    </message>
    <message>
        <source>calculator;math;arithmetic;expression;formula;</source>
        <translation>calculadora;matemáticas;aritmética;cálculo;cuentas;expresión;fórmula;calculator;</translation>
    </message>
    <message>
        <source>Orvel is a small, fast desktop calculator for typed expressions. Type an expression such as 2*(3+4)^2, press Enter and read the value. When an expression is faulty, Orvel says in a few words what is missing and selects the faulty place, so the fix can be typed at once.</source>
        <translation>Orvel es una calculadora de escritorio pequeña y rápida para expresiones escritas con el teclado. Escriba una expresión como 2*(3+4)^2, pulse Intro y lea el valor. Cuando una expresión tiene un error, Orvel dice en pocas palabras qué falta y selecciona el lugar del error, para que la corrección pueda escribirse enseguida.</translation>
    </message>
    <message>
        <source>It knows the four basic operations, per cent, powers, roots and parentheses, fifteen functions such as sin, log and abs, and fourteen named constants such as pi and e. Angles are taken in degrees or radians; results are rounded automatically or to a fixed number of digits and written in decimal, octal, hexadecimal or exponent form. The small window can stay above all others.</source>
        <translation>Conoce las cuatro operaciones básicas, el porcentaje, las potencias, las raíces y los paréntesis, quince funciones como sin, log y abs, y catorce constantes con nombre como pi y e. Los ángulos se expresan en grados o radianes; los resultados se redondean automáticamente o a un número fijo de cifras y se escriben en forma decimal, octal, hexadecimal o exponencial. La pequeña ventana puede quedarse por encima de todas las demás.</translation>
    </message>
    <message>
        <source>The orvel-eval command runs the same engine from a terminal or a script.</source>
        <translation>La orden orvel-eval usa el mismo motor de cálculo desde una terminal o un script.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Calculator for typed expressions</source>
        <translation>Calculadora para expresiones escritas</translation>
    </message>
</context>
</TS>
