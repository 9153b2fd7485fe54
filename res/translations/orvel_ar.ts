<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Enter expression    </source>
        <translation>أدخل تعبيرًا    </translation>
    </message>
    <message>
        <source>Paste number here   </source>
        <translation>ينقص عدد هنا   </translation>
    </message>
    <message>
        <source>Paste operator here </source>
        <translation>ينقص عامل هنا </translation>
    </message>
    <message>
        <source> Together '%s'  </source>
        <translation> ‏«‎%s‎» متجاوران  </translation>
    </message>
    <message>
        <source>Unknown function</source>
        <translation>دالة غير معروفة</translation>
    </message>
    <message>
        <source>Unknown constant</source>
        <translation>ثابت غير معروف</translation>
    </message>
    <message>
        <source>Unknown symbol '%s'</source>
        <translation>رمز غير معروف «‎%s‎»</translation>
    </message>
    <message>
        <source>Missing '('</source>
        <translation>ينقص «‎(‎»</translation>
    </message>
    <message>
        <source>Missing ')'</source>
        <translation>ينقص «‎)‎»</translation>
    </message>
    <message>
        <source>Missing '(' and ')'</source>
        <translation>ينقص «‎(‎» و«‎)‎»</translation>
    </message>
    <message>
        <source>Division to the zero!</source>
        <translation>قسمة على صفر!</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Encountered an improper argument.</source>
        <translation>وُجدت وسيطة غير صالحة.</translation>
    </message>
    <message>
        <source>No program could open the help page. Open it in a web browser:
%s</source>
        <translation>لا يوجد برنامج يستطيع فتح صفحة التعليمات. افتحها في متصفح ويب:
%s</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>التعبير طويل جدًا</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Round</source>
        <translation>التقريب</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>الزوايا</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>درجات</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>راديان</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>عشري</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>ثماني</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>ست عشري</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>أُسّي</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>الخط...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>مواضيع التعليمات</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>حول...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>مسح السجل</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>الاحتفاظ بالسجل</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>هندسي</translation>
    </message>
    <message>
        <source>Group digits</source>
        <translation>تجميع الأرقام</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>نسخ الناتج</translation>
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
        <translation>التعبير</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>الناتج</translation>
    </message>
    <message>
        <source>Result (Enter)</source>
        <translation>الناتج (Enter)</translation>
    </message>
    <message>
        <source>, %s selected</source>
        <translation>، تم تحديد %s</translation>
    </message>
    <message>
        <source>Too long to paste</source>
        <translation>أطول من أن يُلصق</translation>
    </message>
    <message>
        <source>History not kept</source>
        <translation>لا يُحفظ السجل</translation>
    </message>
    <message>
        <source>Top / No-top toggle</source>
        <translation>تبديل البقاء في المقدمة</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>دائمًا في المقدمة</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>ال&amp;قائمة</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvel</source>
        <translation>حول Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>انقر هنا</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>الصفحة الرئيسية:</translation>
    </message>
    <message>
        <source>Contact Form:</source>
        <translation>نموذج الاتصال:</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the Orvel developers.
Provided as is, without any warranty.</source>
        <translation>حقوق النشر © 2024 لمطوّري Orvel.
يُقدَّم كما هو، دون أي ضمان.</translation>
    </message>
    <message>
        <source>Send e-mail to support</source>
        <translation>إرسال بريد إلكتروني إلى الدعم</translation>
    </message>
    <message>
        <source>Go to the home page</source>
        <translation>الانتقال إلى الصفحة الرئيسية</translation>
    </message>
    <message>
        <source>Orvel ver. %s</source>
        <translation>الإصدار %s من Orvel</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Calculator</source>
        <translation>آلة حاسبة</translation>
    </message>
    <message>
        <source>Small calculator for typed expressions</source>
        <translation>آلة حاسبة صغيرة للتعابير المكتوبة</translation>
    </message>
    <message>
        <source>calculator;math;arithmetic;expression;formula;</source>
        <translation>حاسبة;آلة حاسبة;حساب;رياضيات;تعبير;معادلة;calculator;</translation>
    </message>
    <message>
        <source>Orvel is a small, fast desktop calculator for typed expressions. Type an expression such as 2*(3+4)^2, press Enter and read the value. When an expression is faulty, Orvel says in a few words what is missing and selects the faulty place, so the fix can be typed at once.</source>
        <translation>برنامج Orvel آلة حاسبة مكتبية صغيرة وسريعة للتعابير المكتوبة. اكتب تعبيرًا مثل 2*(3+4)^2 واضغط Enter واقرأ القيمة. وإذا كان في التعبير خطأ، يذكر Orvel في كلمات قليلة ما الذي ينقصه ويحدّد موضع الخطأ، فتكتب التصحيح في الحال.</translation>
    </message>
    <message>
        <source>It knows the four basic operations, per cent, powers, roots and parentheses, fifteen functions such as sin, log and abs, and fourteen named constants such as pi and e. Angles are taken in degrees or radians; results are rounded automatically or to a fixed number of digits and written in decimal, octal, hexadecimal or exponent form. The small window can stay above all others.</source>
        <translation>يعرف العمليات الأساسية الأربع والنسبة المئوية والقوى والجذور والأقواس، وخمس عشرة دالة مثل sin وlog وabs، وأربعة عشر ثابتًا مسمًّى مثل pi وe. تُؤخذ الزوايا بالدرجات أو بالراديان؛ وتُقرَّب النتائج تلقائيًا أو إلى عدد ثابت من الأرقام، وتُكتب بالصيغة العشرية أو الثمانية أو الست عشرية أو الأسية. ويمكن أن تبقى النافذة الصغيرة فوق كل النوافذ الأخرى.</translation>
    </message>
    <message>
        <source>The orvel-eval command runs the same engine from a terminal or a script.</source>
        <translation>يشغّل الأمر orvel-eval المحرّك نفسه من الطرفية أو من سكربت.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Calculator for typed expressions</source>
        <translation>آلة حاسبة للتعابير المكتوبة</translation>
    </message>
</context>
</TS>
