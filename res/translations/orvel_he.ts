<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Enter expression    </source>
        <translation>יש להזין ביטוי    </translation>
    </message>
    <message>
        <source>Paste number here   </source>
        <translation>חסר מספר כאן   </translation>
    </message>
    <message>
        <source>Paste operator here </source>
        <translation>חסר אופרטור כאן </translation>
    </message>
    <message>
        <source> Together '%s'  </source>
        <translation> ‏”‎%s‎” צמודים  </translation>
    </message>
    <message>
        <source>Unknown function</source>
        <translation>פונקציה לא ידועה</translation>
    </message>
    <message>
        <source>Unknown constant</source>
        <translation>קבוע לא ידוע</translation>
    </message>
    <message>
        <source>Unknown symbol '%s'</source>
        <translation>סימן לא ידוע ”‎%s‎”</translation>
    </message>
    <message>
        <source>Missing '('</source>
        <translation>חסר ”‎(‎”</translation>
    </message>
    <message>
        <source>Missing ')'</source>
        <translation>חסר ”‎)‎”</translation>
    </message>
    <message>
        <source>Missing '(' and ')'</source>
        <translation>חסרים ”‎(‎” ו־”‎)‎”</translation>
    </message>
    <message>
        <source>Division to the zero!</source>
        <translation>חלוקה באפס!</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>שימו לב</translation>
    </message>
    <message>
        <source>Encountered an improper argument.</source>
        <translation>נמצא ארגומנט לא תקין.</translation>
    </message>
    <message>
        <source>No program could open the help page. Open it in a web browser:
%s</source>
        <translation>אין תוכנה שיכולה לפתוח את דף העזרה. אפשר לפתוח אותו בדפדפן:
%s</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>הביטוי ארוך מדי</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Round</source>
        <translation>עיגול</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>אוטומטי</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>זוויות</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>מעלות</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>רדיאנים</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>תבנית</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>עשרוני</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>אוקטלי</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>הקסדצימלי</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>מעריכי</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>גופן...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>נושאי עזרה</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>אודות...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>ניקוי ההיסטוריה</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>שמירת ההיסטוריה</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>הנדסי</translation>
    </message>
    <message>
        <source>Group digits</source>
        <translation>קיבוץ ספרות</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>העתקת התוצאה</translation>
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
        <translation>ביטוי</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>תוצאה</translation>
    </message>
    <message>
        <source>Result (Enter)</source>
        <translation>תוצאה (Enter)</translation>
    </message>
    <message>
        <source>, %s selected</source>
        <translation>, %s נבחר</translation>
    </message>
    <message>
        <source>Too long to paste</source>
        <translation>ארוך מדי להדבקה</translation>
    </message>
    <message>
        <source>History not kept</source>
        <translation>ההיסטוריה לא נשמרת</translation>
    </message>
    <message>
        <source>Top / No-top toggle</source>
        <translation>הפעלה/כיבוי של תמיד עליון</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>תמיד עליון</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>אפשרויות</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;תפריט</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvel</source>
        <translation>אודות Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>לחצו כאן</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>דף הבית:</translation>
    </message>
    <message>
        <source>Contact Form:</source>
        <translation>טופס יצירת קשר:</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the Orvel developers.
Provided as is, without any warranty.</source>
        <translation>זכויות יוצרים © 2024 מפתחי Orvel.
מסופק כפי שהוא, ללא כל אחריות.</translation>
    </message>
    <message>
        <source>Send e-mail to support</source>
        <translation>שליחת דוא״ל לתמיכה</translation>
    </message>
    <message>
        <source>Go to the home page</source>
        <translation>מעבר לדף הבית</translation>
    </message>
    <message>
        <source>Orvel ver. %s</source>
        <translation>גרסה %s של Orvel</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Calculator</source>
        <translation>מחשבון</translation>
    </message>
    <message>
        <source>Small calculator for typed expressions</source>
        <translation>מחשבון קטן לביטויים מוקלדים</translation>
    </message>
    <message>
        <source>calculator;math;arithmetic;expression;formula;</source>
        <translation>מחשבון;חישוב;מתמטיקה;חשבון;ביטוי;נוסחה;calculator;</translation>
    </message>
    <message>
        <source>Orvel is a small, fast desktop calculator for typed expressions. Type an expression such as 2*(3+4)^2, press Enter and read the value. When an expression is faulty, Orvel says in a few words what is missing and selects the faulty place, so the fix can be typed at once.</source>
        <translation>התוכנה Orvel היא מחשבון שולחני קטן ומהיר לביטויים מוקלדים. מקלידים ביטוי כמו 2*(3+4)^2, לוחצים Enter וקוראים את הערך. כשיש שגיאה בביטוי, התוכנה אומרת בכמה מילים מה חסר ובוחרת את המקום השגוי, כך שאפשר להקליד את התיקון מיד.</translation>
    </message>
    <message>
        <source>It knows the four basic operations, per cent, powers, roots and parentheses, fifteen functions such as sin, log and abs, and fourteen named constants such as pi and e. Angles are taken in degrees or radians; results are rounded automatically or to a fixed number of digits and written in decimal, octal, hexadecimal or exponent form. The small window can stay above all others.</source>
        <translation>היא מכירה את ארבע פעולות החשבון, אחוזים, חזקות, שורשים וסוגריים, חמש־עשרה פונקציות כגון sin, log ו־abs, וארבעה־עשר קבועים בעלי שם כגון pi ו־e. זוויות נמדדות במעלות או ברדיאנים; התוצאות מעוגלות אוטומטית או למספר קבוע של ספרות ונכתבות בצורה עשרונית, אוקטלית, הקסדצימלית או מעריכית. החלון הקטן יכול להישאר מעל כל החלונות האחרים.</translation>
    </message>
    <message>
        <source>The orvel-eval command runs the same engine from a terminal or a script.</source>
        <translation>הפקודה orvel-eval מפעילה את אותו מנוע מתוך מסוף או סקריפט.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Calculator for typed expressions</source>
        <translation>מחשבון לביטויים מוקלדים</translation>
    </message>
</context>
</TS>
