<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Enter expression    </source>
        <translation>Введите выражение    </translation>
    </message>
    <message>
        <source>Paste number here   </source>
        <translation>Не хватает числа   </translation>
    </message>
    <message>
        <source>Paste operator here </source>
        <translation>Не хватает оператора </translation>
    </message>
    <message>
        <source> Together '%s'  </source>
        <translation> Знаки «%s» подряд  </translation>
    </message>
    <message>
        <source>Unknown function</source>
        <translation>Неизвестная функция</translation>
    </message>
    <message>
        <source>Unknown constant</source>
        <translation>Неизвестная константа</translation>
    </message>
    <message>
        <source>Unknown symbol '%s'</source>
        <translation>Неизвестный символ «%s»</translation>
    </message>
    <message>
        <source>Missing '('</source>
        <translation>Не хватает «(»</translation>
    </message>
    <message>
        <source>Missing ')'</source>
        <translation>Не хватает «)»</translation>
    </message>
    <message>
        <source>Missing '(' and ')'</source>
        <translation>Не хватает «(» и «)»</translation>
    </message>
    <message>
        <source>Division to the zero!</source>
        <translation>Деление на ноль!</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Encountered an improper argument.</source>
        <translation>Обнаружен недопустимый аргумент.</translation>
    </message>
    <message>
        <source>No program could open the help page. Open it in a web browser:
%s</source>
        <translation>Ни одна программа не смогла открыть страницу справки. Откройте её в браузере:
%s</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>Слишком длинное выражение</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Round</source>
        <translation>Округление</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Углы</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Градусы</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Радианы</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Десятичный</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Восьмеричный</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Шестнадцатеричный</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Экспоненциальный</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Шрифт...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Разделы справки</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>Сохранять историю</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Инженерный</translation>
    </message>
    <message>
        <source>Group digits</source>
        <translation>Группировать разряды</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Копировать результат</translation>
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
        <translation>Выражение</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Result (Enter)</source>
        <translation>Результат (Enter)</translation>
    </message>
    <message>
        <source>, %s selected</source>
        <translation>, выделено: %s</translation>
    </message>
    <message>
        <source>Too long to paste</source>
        <translation>Слишком длинный текст</translation>
    </message>
    <message>
        <source>History not kept</source>
        <translation>История не сохраняется</translation>
    </message>
    <message>
        <source>Top / No-top toggle</source>
        <translation>Поверх окон: да / нет</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Меню</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvel</source>
        <translation>О программе Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>нажмите здесь</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>Contact Form:</source>
        <translation>Обратная связь:</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the Orvel developers.
Provided as is, without any warranty.</source>
        <translation>Copyright (C) 2024 разработчики Orvel.
Поставляется «как есть», без гарантий.</translation>
    </message>
    <message>
        <source>Send e-mail to support</source>
        <translation>Написать в поддержку</translation>
    </message>
    <message>
        <source>Go to the home page</source>
        <translation>Перейти на сайт</translation>
    </message>
    <message>
        <source>Orvel ver. %s</source>
        <translation>Orvel, версия %s</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Small calculator for typed expressions</source>
        <translation>Небольшой калькулятор для набираемых выражений</translation>
    </message>
    <message>
        <source>calculator;math;arithmetic;expression;formula;</source>
        <translation>калькулятор;математика;арифметика;выражение;формула;вычисления;calculator;</translation>
    </message>
    <message>
        <source>Orvel is a small, fast desktop calculator for typed expressions. Type an expression such as 2*(3+4)^2, press Enter and read the value. When an expression is faulty, Orvel says in a few words what is missing and selects the faulty place, so the fix can be typed at once.</source>
        <translation>Orvel — небольшой быстрый калькулятор для набираемых выражений. Наберите выражение, например 2*(3+4)^2, нажмите Enter и получите значение. Если в выражении есть ошибка, Orvel в нескольких словах сообщает, чего не хватает, и выделяет ошибочное место, чтобы исправление можно было сразу набрать.</translation>
    </message>
    <message>
        <source>It knows the four basic operations, per cent, powers, roots and parentheses, fifteen functions such as sin, log and abs, and fourteen named constants such as pi and e. Angles are taken in degrees or radians; results are rounded automatically or to a fixed number of digits and written in decimal, octal, hexadecimal or exponent form. The small window can stay above all others.</source>
        <translation>Он знает четыре арифметических действия, проценты, степени, корни и скобки, пятнадцать функций, например sin, log и abs, и четырнадцать именованных констант, например pi и e. Углы задаются в градусах или радианах; результаты округляются автоматически или до заданного числа знаков и записываются в десятичной, восьмеричной, шестнадцатеричной или экспоненциальной форме. Небольшое окно может оставаться поверх всех остальных.</translation>
    </message>
    <message>
        <source>The orvel-eval command runs the same engine from a terminal or a script.</source>
        <translation>Команда orvel-eval запускает тот же вычислительный движок из терминала или скрипта.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Calculator for typed expressions</source>
        <translation>Калькулятор для набираемых выражений</translation>
    </message>
</context>
</TS>
