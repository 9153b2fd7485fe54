<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Enter expression    </source>
        <translation>Введите выражение   </translation>
    </message>
    <message>
        <source>Paste number here   </source>
        <translation>Вставьте число сюда </translation>
    </message>
    <message>
        <source>Paste operator here </source>
        <translation>Вставьте знак операции </translation>
    </message>
    <message>
        <source> Together '%s'  </source>
        <translation> Рядом '%s'  </translation>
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
        <translation>Неизвестный символ '%s'</translation>
    </message>
    <message>
        <source>Missing '('</source>
        <translation>Не хватает '('</translation>
    </message>
    <message>
        <source>Missing ')'</source>
        <translation>Не хватает ')'</translation>
    </message>
    <message>
        <source>Missing '(' and ')'</source>
        <translation>Не хватает '(' и ')'</translation>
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
        <translation>Не удалось открыть страницу справки. Откройте её в веб-браузере:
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
        <translation>Слишком длинная вставка</translation>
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
        <translation>Связь:</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the Orvel developers.
Provided as is, without any warranty.</source>
        <translation>Copyright (C) 2024 разработчики Orvel.
Без каких-либо гарантий.</translation>
    </message>
    <message>
        <source>Send e-mail to support</source>
        <translation>Написать в поддержку</translation>
    </message>
    <message>
        <source>Go to the home page</source>
        <translation>Перейти на сайт</translation>
    </message>
</context>
</TS>
