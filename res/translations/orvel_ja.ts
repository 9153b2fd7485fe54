<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Enter expression    </source>
        <translation>式を入力    </translation>
    </message>
    <message>
        <source>Paste number here   </source>
        <translation>数値がありません   </translation>
    </message>
    <message>
        <source>Paste operator here </source>
        <translation>演算子がありません </translation>
    </message>
    <message>
        <source> Together '%s'  </source>
        <translation> 「%s」が連続  </translation>
    </message>
    <message>
        <source>Unknown function</source>
        <translation>不明な関数</translation>
    </message>
    <message>
        <source>Unknown constant</source>
        <translation>不明な定数</translation>
    </message>
    <message>
        <source>Unknown symbol '%s'</source>
        <translation>不明な記号「%s」</translation>
    </message>
    <message>
        <source>Missing '('</source>
        <translation>「(」がありません</translation>
    </message>
    <message>
        <source>Missing ')'</source>
        <translation>「)」がありません</translation>
    </message>
    <message>
        <source>Missing '(' and ')'</source>
        <translation>「(」と「)」がありません</translation>
    </message>
    <message>
        <source>Division to the zero!</source>
        <translation>0 で除算しました。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Encountered an improper argument.</source>
        <translation>不正な引数があります。</translation>
    </message>
    <message>
        <source>No program could open the help page. Open it in a web browser:
%s</source>
        <translation>ヘルプ ページを開けるプログラムがありません。Web ブラウザーで開いてください:
%s</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>式が長すぎます</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Round</source>
        <translation>丸め</translation>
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
        <translation>ラジアン</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>表示形式</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>10 進数</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>8 進数</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>16 進数</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>フォント...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>ヘルプ トピック</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>履歴を保存</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>工学表記</translation>
    </message>
    <message>
        <source>Group digits</source>
        <translation>桁区切り</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>結果をコピー</translation>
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
        <translation>式</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Result (Enter)</source>
        <translation>結果 (Enter)</translation>
    </message>
    <message>
        <source>, %s selected</source>
        <translation>、%s を選択中</translation>
    </message>
    <message>
        <source>Too long to paste</source>
        <translation>長すぎて貼り付けできません</translation>
    </message>
    <message>
        <source>History not kept</source>
        <translation>履歴は保存されません</translation>
    </message>
    <message>
        <source>Top / No-top toggle</source>
        <translation>常に手前に表示の切り替え</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>メニュー(&amp;M)</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvel</source>
        <translation>Orvel のバージョン情報</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>ここをクリック</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>ホームページ:</translation>
    </message>
    <message>
        <source>Contact Form:</source>
        <translation>お問い合わせフォーム:</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the Orvel developers.
Provided as is, without any warranty.</source>
        <translation>Copyright (C) 2024 Orvel 開発者。
現状のまま提供され、一切の保証はありません。</translation>
    </message>
    <message>
        <source>Send e-mail to support</source>
        <translation>サポートにメールを送信</translation>
    </message>
    <message>
        <source>Go to the home page</source>
        <translation>ホームページを開く</translation>
    </message>
    <message>
        <source>Orvel ver. %s</source>
        <translation>Orvel バージョン %s</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>Small calculator for typed expressions</source>
        <translation>入力した式を計算する小さな電卓</translation>
    </message>
    <message>
        <source>calculator;math;arithmetic;expression;formula;</source>
        <translation>電卓;計算機;計算;数式;算数;四則演算;calculator;</translation>
    </message>
    <message>
        <source>Orvel is a small, fast desktop calculator for typed expressions. Type an expression such as 2*(3+4)^2, press Enter and read the value. When an expression is faulty, Orvel says in a few words what is missing and selects the faulty place, so the fix can be typed at once.</source>
        <translation>Orvel は、入力した式を計算する小さく高速なデスクトップ電卓です。2*(3+4)^2 のような式を入力して Enter を押すと、値が表示されます。式に誤りがあるときは、何が足りないかを短く示し、誤りのある箇所を選択するので、すぐに修正を入力できます。</translation>
    </message>
    <message>
        <source>It knows the four basic operations, per cent, powers, roots and parentheses, fifteen functions such as sin, log and abs, and fourteen named constants such as pi and e. Angles are taken in degrees or radians; results are rounded automatically or to a fixed number of digits and written in decimal, octal, hexadecimal or exponent form. The small window can stay above all others.</source>
        <translation>四則演算、パーセント、べき乗、累乗根、かっこのほか、sin、log、abs など 15 の関数と、pi や e など 14 の名前付き定数を使えます。角度は度またはラジアンで扱います。結果は自動または指定の桁数で丸められ、10 進数、8 進数、16 進数、指数形式で表示されます。小さなウィンドウは常に他のウィンドウの手前に表示しておけます。</translation>
    </message>
    <message>
        <source>The orvel-eval command runs the same engine from a terminal or a script.</source>
        <translation>orvel-eval コマンドを使うと、同じ計算エンジンを端末やスクリプトから実行できます。</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Calculator for typed expressions</source>
        <translation>入力した式を計算する電卓</translation>
    </message>
</context>
</TS>
