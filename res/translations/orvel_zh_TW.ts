<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Enter expression    </source>
        <translation>請輸入運算式    </translation>
    </message>
    <message>
        <source>Paste number here   </source>
        <translation>缺少數字   </translation>
    </message>
    <message>
        <source>Paste operator here </source>
        <translation>缺少運算子 </translation>
    </message>
    <message>
        <source> Together '%s'  </source>
        <translation> 「%s」連在一起  </translation>
    </message>
    <message>
        <source>Unknown function</source>
        <translation>未知的函數</translation>
    </message>
    <message>
        <source>Unknown constant</source>
        <translation>未知的常數</translation>
    </message>
    <message>
        <source>Unknown symbol '%s'</source>
        <translation>未知的符號「%s」</translation>
    </message>
    <message>
        <source>Missing '('</source>
        <translation>缺少「(」</translation>
    </message>
    <message>
        <source>Missing ')'</source>
        <translation>缺少「)」</translation>
    </message>
    <message>
        <source>Missing '(' and ')'</source>
        <translation>缺少「(」和「)」</translation>
    </message>
    <message>
        <source>Division to the zero!</source>
        <translation>除數為零！</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Encountered an improper argument.</source>
        <translation>遇到無效的引數。</translation>
    </message>
    <message>
        <source>No program could open the help page. Open it in a web browser:
%s</source>
        <translation>沒有程式能開啟說明頁面。請在網頁瀏覽器中開啟：
%s</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>運算式太長</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Round</source>
        <translation>四捨五入</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>弧度</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>十進位</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>八進位</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>十六進位</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>指數</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>字型...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>說明主題</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>關於...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>清除歷史紀錄</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>保留歷史紀錄</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>工程記數法</translation>
    </message>
    <message>
        <source>Group digits</source>
        <translation>數字分組</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>複製結果</translation>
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
        <translation>運算式</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Result (Enter)</source>
        <translation>結果（Enter）</translation>
    </message>
    <message>
        <source>, %s selected</source>
        <translation>，已選取 %s</translation>
    </message>
    <message>
        <source>Too long to paste</source>
        <translation>太長，無法貼上</translation>
    </message>
    <message>
        <source>History not kept</source>
        <translation>歷史紀錄不會儲存</translation>
    </message>
    <message>
        <source>Top / No-top toggle</source>
        <translation>切換視窗置頂</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>視窗置頂</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>選單(&amp;M)</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvel</source>
        <translation>關於 Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>按一下這裡</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>首頁：</translation>
    </message>
    <message>
        <source>Contact Form:</source>
        <translation>聯絡表單：</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the Orvel developers.
Provided as is, without any warranty.</source>
        <translation>Copyright (C) 2024 Orvel 開發者。
依現狀提供，不附帶任何擔保。</translation>
    </message>
    <message>
        <source>Send e-mail to support</source>
        <translation>傳送電子郵件給技術支援</translation>
    </message>
    <message>
        <source>Go to the home page</source>
        <translation>前往首頁</translation>
    </message>
    <message>
        <source>Orvel ver. %s</source>
        <translation>Orvel 版本 %s</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Calculator</source>
        <translation>計算機</translation>
    </message>
    <message>
        <source>Small calculator for typed expressions</source>
        <translation>計算輸入運算式的小巧計算機</translation>
    </message>
    <message>
        <source>calculator;math;arithmetic;expression;formula;</source>
        <translation>計算機;計算;數學;算術;運算式;公式;calculator;</translation>
    </message>
    <message>
        <source>Orvel is a small, fast desktop calculator for typed expressions. Type an expression such as 2*(3+4)^2, press Enter and read the value. When an expression is faulty, Orvel says in a few words what is missing and selects the faulty place, so the fix can be typed at once.</source>
        <translation>Orvel 是一款小巧、快速的桌面計算機，用來計算輸入的運算式。輸入像 2*(3+4)^2 這樣的運算式，按下 Enter 鍵即可看到結果。運算式有誤時，Orvel 會用幾個字說明缺少什麼，並選取出錯的位置，讓您可以立即輸入修正。</translation>
    </message>
    <message>
        <source>It knows the four basic operations, per cent, powers, roots and parentheses, fifteen functions such as sin, log and abs, and fourteen named constants such as pi and e. Angles are taken in degrees or radians; results are rounded automatically or to a fixed number of digits and written in decimal, octal, hexadecimal or exponent form. The small window can stay above all others.</source>
        <translation>它支援四則運算、百分比、乘冪、開根號和括號，sin、log、abs 等十五個函數，以及 pi、e 等十四個具名常數。角度可用度或弧度；結果可自動四捨五入或依固定位數四捨五入，並以十進位、八進位、十六進位或指數形式顯示。小視窗可以永遠停留在其他視窗之上。</translation>
    </message>
    <message>
        <source>The orvel-eval command runs the same engine from a terminal or a script.</source>
        <translation>orvel-eval 指令可在終端機或指令碼中使用同一個計算引擎。</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Calculator for typed expressions</source>
        <translation>計算輸入運算式的計算機</translation>
    </message>
</context>
</TS>
