<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Enter expression    </source>
        <translation>请输入表达式    </translation>
    </message>
    <message>
        <source>Paste number here   </source>
        <translation>缺少数字   </translation>
    </message>
    <message>
        <source>Paste operator here </source>
        <translation>缺少运算符 </translation>
    </message>
    <message>
        <source> Together '%s'  </source>
        <translation> “%s”连在一起  </translation>
    </message>
    <message>
        <source>Unknown function</source>
        <translation>未知函数</translation>
    </message>
    <message>
        <source>Unknown constant</source>
        <translation>未知常量</translation>
    </message>
    <message>
        <source>Unknown symbol '%s'</source>
        <translation>未知符号“%s”</translation>
    </message>
    <message>
        <source>Missing '('</source>
        <translation>缺少“(”</translation>
    </message>
    <message>
        <source>Missing ')'</source>
        <translation>缺少“)”</translation>
    </message>
    <message>
        <source>Missing '(' and ')'</source>
        <translation>缺少“(”和“)”</translation>
    </message>
    <message>
        <source>Division to the zero!</source>
        <translation>除数为零！</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Encountered an improper argument.</source>
        <translation>遇到无效的参数。</translation>
    </message>
    <message>
        <source>No program could open the help page. Open it in a web browser:
%s</source>
        <translation>没有程序能打开帮助页面。请在网页浏览器中打开：
%s</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>表达式过长</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Round</source>
        <translation>舍入</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>角度制</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>弧度制</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>十进制</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>八进制</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>字体...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>帮助主题</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>清除历史记录</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>保留历史记录</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>工程记数法</translation>
    </message>
    <message>
        <source>Group digits</source>
        <translation>数字分组</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>复制结果</translation>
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
        <translation>表达式</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Result (Enter)</source>
        <translation>结果（Enter）</translation>
    </message>
    <message>
        <source>, %s selected</source>
        <translation>，已选中 %s</translation>
    </message>
    <message>
        <source>Too long to paste</source>
        <translation>内容过长，无法粘贴</translation>
    </message>
    <message>
        <source>History not kept</source>
        <translation>历史记录不会保存</translation>
    </message>
    <message>
        <source>Top / No-top toggle</source>
        <translation>切换窗口置顶</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>窗口置顶</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>菜单(&amp;M)</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvel</source>
        <translation>关于 Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>点击此处</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>主页：</translation>
    </message>
    <message>
        <source>Contact Form:</source>
        <translation>联系表单：</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the Orvel developers.
Provided as is, without any warranty.</source>
        <translation>Copyright (C) 2024 Orvel 开发者。
按原样提供，不附带任何担保。</translation>
    </message>
    <message>
        <source>Send e-mail to support</source>
        <translation>给技术支持发送电子邮件</translation>
    </message>
    <message>
        <source>Go to the home page</source>
        <translation>访问主页</translation>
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
        <translation>计算器</translation>
    </message>
    <message>
        <source>Small calculator for typed expressions</source>
        <translation>计算输入表达式的小巧计算器</translation>
    </message>
    <message>
        <source>calculator;math;arithmetic;expression;formula;</source>
        <translation>计算器;计算;数学;算术;表达式;公式;calculator;</translation>
    </message>
    <message>
        <source>Orvel is a small, fast desktop calculator for typed expressions. Type an expression such as 2*(3+4)^2, press Enter and read the value. When an expression is faulty, Orvel says in a few words what is missing and selects the faulty place, so the fix can be typed at once.</source>
        <translation>Orvel 是一款小巧、快速的桌面计算器，用于计算输入的表达式。输入 2*(3+4)^2 这样的表达式，按 Enter 键即可看到结果。表达式有误时，Orvel 会用几个字说明缺少什么，并选中出错的位置，让您可以立即输入更正。</translation>
    </message>
    <message>
        <source>It knows the four basic operations, per cent, powers, roots and parentheses, fifteen functions such as sin, log and abs, and fourteen named constants such as pi and e. Angles are taken in degrees or radians; results are rounded automatically or to a fixed number of digits and written in decimal, octal, hexadecimal or exponent form. The small window can stay above all others.</source>
        <translation>它支持四则运算、百分比、乘方、开方和括号，sin、log、abs 等十五个函数，以及 pi、e 等十四个命名常量。角度可用角度制或弧度制；结果可自动舍入或按固定位数舍入，并以十进制、八进制、十六进制或指数形式显示。小窗口可以始终位于其他窗口之上。</translation>
    </message>
    <message>
        <source>The orvel-eval command runs the same engine from a terminal or a script.</source>
        <translation>orvel-eval 命令可在终端或脚本中使用同一个计算引擎。</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Calculator for typed expressions</source>
        <translation>计算输入表达式的计算器</translation>
    </message>
</context>
</TS>
