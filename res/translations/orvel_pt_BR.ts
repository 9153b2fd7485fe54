<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Enter expression    </source>
        <translation>Digite uma expressão    </translation>
    </message>
    <message>
        <source>Paste number here   </source>
        <translation>Falta um número   </translation>
    </message>
    <message>
        <source>Paste operator here </source>
        <translation>Falta um operador </translation>
    </message>
    <message>
        <source> Together '%s'  </source>
        <translation> Sinais “%s” seguidos  </translation>
    </message>
    <message>
        <source>Unknown function</source>
        <translation>Função desconhecida</translation>
    </message>
    <message>
        <source>Unknown constant</source>
        <translation>Constante desconhecida</translation>
    </message>
    <message>
        <source>Unknown symbol '%s'</source>
        <translation>Símbolo desconhecido “%s”</translation>
    </message>
    <message>
        <source>Missing '('</source>
        <translation>Falta “(”</translation>
    </message>
    <message>
        <source>Missing ')'</source>
        <translation>Falta “)”</translation>
    </message>
    <message>
        <source>Missing '(' and ')'</source>
        <translation>Faltam “(” e “)”</translation>
    </message>
    <message>
        <source>Division to the zero!</source>
        <translation>Divisão por zero!</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Encountered an improper argument.</source>
        <translation>Foi encontrado um argumento inválido.</translation>
    </message>
    <message>
        <source>No program could open the help page. Open it in a web browser:
%s</source>
        <translation>Nenhum programa conseguiu abrir a página de ajuda. Abra-a em um navegador:
%s</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>Expressão longa demais</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Round</source>
        <translation>Arredondamento</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Ângulos</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Graus</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianos</translation>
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
        <translation>Fonte...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Tópicos da Ajuda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>Manter histórico</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Engenharia</translation>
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
        <translation>Ctrl+Shift+C</translation>
    </message>
</context>
<context>
    <name>COrvelDlg</name>
    <message>
        <source>Expression</source>
        <translation>Expressão</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Result (Enter)</source>
        <translation>Resultado (Enter)</translation>
    </message>
    <message>
        <source>, %s selected</source>
        <translation>, %s selecionado</translation>
    </message>
    <message>
        <source>Too long to paste</source>
        <translation>Longo demais para colar</translation>
    </message>
    <message>
        <source>History not kept</source>
        <translation>Histórico não será salvo</translation>
    </message>
    <message>
        <source>Top / No-top toggle</source>
        <translation>Sempre no topo: sim / não</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Sempre no topo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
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
        <translation>Sobre o Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>clique aqui</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Contact Form:</source>
        <translation>Contato:</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the Orvel developers.
Provided as is, without any warranty.</source>
        <translation>Copyright (C) 2024 os autores do Orvel.
Fornecido como está, sem garantia.</translation>
    </message>
    <message>
        <source>Send e-mail to support</source>
        <translation>Enviar e-mail ao suporte</translation>
    </message>
    <message>
        <source>Go to the home page</source>
        <translation>Ir para o site</translation>
    </message>
    <message>
        <source>Orvel ver. %s</source>
        <translation>Orvel, versão %s</translation>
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
        <translation>Pequena calculadora para expressões digitadas</translation>
    </message>
    <message>
        <source>calculator;math;arithmetic;expression;formula;</source>
        <translation>calculadora;matemática;aritmética;cálculo;conta;expressão;fórmula;calculator;</translation>
    </message>
    <message>
        <source>Orvel is a small, fast desktop calculator for typed expressions. Type an expression such as 2*(3+4)^2, press Enter and read the value. When an expression is faulty, Orvel says in a few words what is missing and selects the faulty place, so the fix can be typed at once.</source>
        <translation>O Orvel é uma calculadora de área de trabalho pequena e rápida para expressões digitadas. Digite uma expressão como 2*(3+4)^2, pressione Enter e leia o valor. Quando uma expressão tem um erro, o Orvel diz em poucas palavras o que está faltando e seleciona o local com erro, para que a correção possa ser digitada na hora.</translation>
    </message>
    <message>
        <source>It knows the four basic operations, per cent, powers, roots and parentheses, fifteen functions such as sin, log and abs, and fourteen named constants such as pi and e. Angles are taken in degrees or radians; results are rounded automatically or to a fixed number of digits and written in decimal, octal, hexadecimal or exponent form. The small window can stay above all others.</source>
        <translation>Ele conhece as quatro operações básicas, porcentagem, potências, raízes e parênteses, quinze funções como sin, log e abs e quatorze constantes com nome como pi e e. Os ângulos são dados em graus ou radianos; os resultados são arredondados automaticamente ou para um número fixo de dígitos e escritos na forma decimal, octal, hexadecimal ou exponencial. A pequena janela pode ficar acima de todas as outras.</translation>
    </message>
    <message>
        <source>The orvel-eval command runs the same engine from a terminal or a script.</source>
        <translation>O comando orvel-eval executa o mesmo mecanismo de cálculo a partir de um terminal ou de um script.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Calculator for typed expressions</source>
        <translation>Calculadora para expressões digitadas</translation>
    </message>
</context>
</TS>
