<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Enter expression    </source>
        <translation>Введіть вираз    </translation>
    </message>
    <message>
        <source>Paste number here   </source>
        <translation>Бракує числа   </translation>
    </message>
    <message>
        <source>Paste operator here </source>
        <translation>Бракує оператора </translation>
    </message>
    <message>
        <source> Together '%s'  </source>
        <translation> Знаки «%s» поспіль  </translation>
    </message>
    <message>
        <source>Unknown function</source>
        <translation>Невідома функція</translation>
    </message>
    <message>
        <source>Unknown constant</source>
        <translation>Невідома константа</translation>
    </message>
    <message>
        <source>Unknown symbol '%s'</source>
        <translation>Невідомий символ «%s»</translation>
    </message>
    <message>
        <source>Missing '('</source>
        <translation>Бракує «(»</translation>
    </message>
    <message>
        <source>Missing ')'</source>
        <translation>Бракує «)»</translation>
    </message>
    <message>
        <source>Missing '(' and ')'</source>
        <translation>Бракує «(» і «)»</translation>
    </message>
    <message>
        <source>Division to the zero!</source>
        <translation>Ділення на нуль!</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Увага</translation>
    </message>
    <message>
        <source>Encountered an improper argument.</source>
        <translation>Виявлено неприпустимий аргумент.</translation>
    </message>
    <message>
        <source>No program could open the help page. Open it in a web browser:
%s</source>
        <translation>Жодна програма не змогла відкрити сторінку довідки. Відкрийте її у браузері:
%s</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>Надто довгий вираз</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Round</source>
        <translation>Округлення</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Кути</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Градуси</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Радіани</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Десятковий</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Вісімковий</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Шістнадцятковий</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Експоненційний</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Шрифт...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Розділи довідки</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Про програму...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Очистити історію</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>Зберігати історію</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Інженерний</translation>
    </message>
    <message>
        <source>Group digits</source>
        <translation>Групувати розряди</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Копіювати результат</translation>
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
        <translation>Вираз</translation>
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
        <translation>, виділено: %s</translation>
    </message>
    <message>
        <source>Too long to paste</source>
        <translation>Надто довгий текст</translation>
    </message>
    <message>
        <source>History not kept</source>
        <translation>Історія не зберігається</translation>
    </message>
    <message>
        <source>Top / No-top toggle</source>
        <translation>Поверх вікон: так / ні</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Завжди поверх інших вікон</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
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
        <translation>Про Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>натисніть тут</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Вебсайт:</translation>
    </message>
    <message>
        <source>Contact Form:</source>
        <translation>Контакти:</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the Orvel developers.
Provided as is, without any warranty.</source>
        <translation>Copyright (C) 2024 розробники Orvel.
Надається «як є», без жодних гарантій.</translation>
    </message>
    <message>
        <source>Send e-mail to support</source>
        <translation>Написати до служби підтримки</translation>
    </message>
    <message>
        <source>Go to the home page</source>
        <translation>Перейти на вебсайт</translation>
    </message>
    <message>
        <source>Orvel ver. %s</source>
        <translation>Orvel, версія %s</translation>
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
        <translation>Невеликий калькулятор для набраних виразів</translation>
    </message>
    <message>
        <source>calculator;math;arithmetic;expression;formula;</source>
        <translation>калькулятор;математика;арифметика;вираз;формула;обчислення;calculator;</translation>
    </message>
    <message>
        <source>Orvel is a small, fast desktop calculator for typed expressions. Type an expression such as 2*(3+4)^2, press Enter and read the value. When an expression is faulty, Orvel says in a few words what is missing and selects the faulty place, so the fix can be typed at once.</source>
        <translation>Orvel — невеликий швидкий калькулятор для набраних виразів. Наберіть вираз, наприклад 2*(3+4)^2, натисніть Enter і отримайте значення. Якщо у виразі є помилка, Orvel кількома словами каже, чого бракує, і виділяє хибне місце, тож виправлення можна набрати одразу.</translation>
    </message>
    <message>
        <source>It knows the four basic operations, per cent, powers, roots and parentheses, fifteen functions such as sin, log and abs, and fourteen named constants such as pi and e. Angles are taken in degrees or radians; results are rounded automatically or to a fixed number of digits and written in decimal, octal, hexadecimal or exponent form. The small window can stay above all others.</source>
        <translation>Він знає чотири арифметичні дії, відсотки, степені, корені й дужки, п’ятнадцять функцій, як-от sin, log і abs, і чотирнадцять іменованих констант, як-от pi і e. Кути задаються в градусах або радіанах; результати округлюються автоматично або до заданої кількості знаків і записуються в десятковій, вісімковій, шістнадцятковій або експоненційній формі. Невелике вікно може залишатися поверх усіх інших.</translation>
    </message>
    <message>
        <source>The orvel-eval command runs the same engine from a terminal or a script.</source>
        <translation>Команда orvel-eval запускає той самий обчислювальний рушій із термінала або скрипту.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Calculator for typed expressions</source>
        <translation>Калькулятор для набраних виразів</translation>
    </message>
</context>
</TS>
