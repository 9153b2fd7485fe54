<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Enter expression    </source>
        <translation>수식을 입력하세요    </translation>
    </message>
    <message>
        <source>Paste number here   </source>
        <translation>숫자 누락   </translation>
    </message>
    <message>
        <source>Paste operator here </source>
        <translation>연산자 누락 </translation>
    </message>
    <message>
        <source> Together '%s'  </source>
        <translation> 기호 “%s” 연속  </translation>
    </message>
    <message>
        <source>Unknown function</source>
        <translation>알 수 없는 함수</translation>
    </message>
    <message>
        <source>Unknown constant</source>
        <translation>알 수 없는 상수</translation>
    </message>
    <message>
        <source>Unknown symbol '%s'</source>
        <translation>알 수 없는 기호 “%s”</translation>
    </message>
    <message>
        <source>Missing '('</source>
        <translation>“(” 누락</translation>
    </message>
    <message>
        <source>Missing ')'</source>
        <translation>“)” 누락</translation>
    </message>
    <message>
        <source>Missing '(' and ')'</source>
        <translation>“(” 및 “)” 누락</translation>
    </message>
    <message>
        <source>Division to the zero!</source>
        <translation>0으로 나누었습니다.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Encountered an improper argument.</source>
        <translation>잘못된 인수가 있습니다.</translation>
    </message>
    <message>
        <source>No program could open the help page. Open it in a web browser:
%s</source>
        <translation>도움말 페이지를 열 수 있는 프로그램이 없습니다. 웹 브라우저에서 다음 경로를 여세요:
%s</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>수식이 너무 깁니다</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Round</source>
        <translation>반올림</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>도</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>라디안</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>10진수</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>8진수</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>16진수</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>지수</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>글꼴...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>도움말 항목</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>정보...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>기록 지우기</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>기록 유지</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>공학 표기</translation>
    </message>
    <message>
        <source>Group digits</source>
        <translation>자릿수 구분</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>결과 복사</translation>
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
        <translation>수식</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Result (Enter)</source>
        <translation>결과(Enter)</translation>
    </message>
    <message>
        <source>, %s selected</source>
        <translation>, %s 선택됨</translation>
    </message>
    <message>
        <source>Too long to paste</source>
        <translation>너무 길어 붙여넣을 수 없음</translation>
    </message>
    <message>
        <source>History not kept</source>
        <translation>기록이 저장되지 않음</translation>
    </message>
    <message>
        <source>Top / No-top toggle</source>
        <translation>항상 위 켜기/끄기</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>항상 위에 표시</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>메뉴(&amp;M)</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvel</source>
        <translation>Orvel 정보</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>여기를 클릭</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>홈페이지:</translation>
    </message>
    <message>
        <source>Contact Form:</source>
        <translation>문의 양식:</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the Orvel developers.
Provided as is, without any warranty.</source>
        <translation>Copyright (C) 2024 Orvel 개발자.
있는 그대로 제공되며 어떠한 보증도 하지 않습니다.</translation>
    </message>
    <message>
        <source>Send e-mail to support</source>
        <translation>지원팀에 이메일 보내기</translation>
    </message>
    <message>
        <source>Go to the home page</source>
        <translation>홈페이지로 이동</translation>
    </message>
    <message>
        <source>Orvel ver. %s</source>
        <translation>Orvel 버전 %s</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Small calculator for typed expressions</source>
        <translation>입력한 수식을 계산하는 작은 계산기</translation>
    </message>
    <message>
        <source>calculator;math;arithmetic;expression;formula;</source>
        <translation>계산기;계산;수학;산수;수식;공식;calculator;</translation>
    </message>
    <message>
        <source>Orvel is a small, fast desktop calculator for typed expressions. Type an expression such as 2*(3+4)^2, press Enter and read the value. When an expression is faulty, Orvel says in a few words what is missing and selects the faulty place, so the fix can be typed at once.</source>
        <translation>Orvel은 입력한 수식을 계산하는 작고 빠른 데스크톱 계산기입니다. 2*(3+4)^2 같은 수식을 입력하고 Enter 키를 누르면 값이 표시됩니다. 수식에 오류가 있으면 Orvel이 무엇이 빠졌는지 짧게 알려 주고 잘못된 부분을 선택하므로 바로 고쳐 입력할 수 있습니다.</translation>
    </message>
    <message>
        <source>It knows the four basic operations, per cent, powers, roots and parentheses, fifteen functions such as sin, log and abs, and fourteen named constants such as pi and e. Angles are taken in degrees or radians; results are rounded automatically or to a fixed number of digits and written in decimal, octal, hexadecimal or exponent form. The small window can stay above all others.</source>
        <translation>사칙연산, 백분율, 거듭제곱, 거듭제곱근, 괄호를 지원하며 sin, log, abs 등 15개 함수와 pi, e 등 14개의 이름 있는 상수를 쓸 수 있습니다. 각도는 도 또는 라디안으로 다루며, 결과는 자동으로 또는 정해진 자릿수로 반올림되어 10진수, 8진수, 16진수 또는 지수 형식으로 표시됩니다. 작은 창은 항상 다른 창 위에 둘 수 있습니다.</translation>
    </message>
    <message>
        <source>The orvel-eval command runs the same engine from a terminal or a script.</source>
        <translation>orvel-eval 명령을 사용하면 같은 계산 엔진을 터미널이나 스크립트에서 실행할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Calculator for typed expressions</source>
        <translation>입력한 수식을 계산하는 계산기</translation>
    </message>
</context>
</TS>
