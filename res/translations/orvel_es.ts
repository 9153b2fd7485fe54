<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Enter expression    </source>
        <translation>Escriba una expresión </translation>
    </message>
    <message>
        <source>Paste number here   </source>
        <translation>Inserte un número aquí </translation>
    </message>
    <message>
        <source>Paste operator here </source>
        <translation>Inserte un operador aquí </translation>
    </message>
    <message>
        <source> Together '%s'  </source>
        <translation> Juntos '%s'  </translation>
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
        <translation>Símbolo desconocido '%s'</translation>
    </message>
    <message>
        <source>Missing '('</source>
        <translation>Falta '('</translation>
    </message>
    <message>
        <source>Missing ')'</source>
        <translation>Falta ')'</translation>
    </message>
    <message>
        <source>Missing '(' and ')'</source>
        <translation>Faltan '(' y ')'</translation>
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
        <translation>Escribir al soporte</translation>
    </message>
    <message>
        <source>Go to the home page</source>
        <translation>Ir al sitio web</translation>
    </message>
</context>
</TS>
