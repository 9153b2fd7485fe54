<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Enter expression    </source>
        <translation>İfade girin    </translation>
    </message>
    <message>
        <source>Paste number here   </source>
        <translation>Sayı eksik   </translation>
    </message>
    <message>
        <source>Paste operator here </source>
        <translation>İşleç eksik </translation>
    </message>
    <message>
        <source> Together '%s'  </source>
        <translation> “%s” işaretleri yan yana  </translation>
    </message>
    <message>
        <source>Unknown function</source>
        <translation>Bilinmeyen işlev</translation>
    </message>
    <message>
        <source>Unknown constant</source>
        <translation>Bilinmeyen sabit</translation>
    </message>
    <message>
        <source>Unknown symbol '%s'</source>
        <translation>Bilinmeyen karakter “%s”</translation>
    </message>
    <message>
        <source>Missing '('</source>
        <translation>“(” eksik</translation>
    </message>
    <message>
        <source>Missing ')'</source>
        <translation>“)” eksik</translation>
    </message>
    <message>
        <source>Missing '(' and ')'</source>
        <translation>“(” ve “)” eksik</translation>
    </message>
    <message>
        <source>Division to the zero!</source>
        <translation>Sıfıra bölme!</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>Encountered an improper argument.</source>
        <translation>Geçersiz bir bağımsız değişken bulundu.</translation>
    </message>
    <message>
        <source>No program could open the help page. Open it in a web browser:
%s</source>
        <translation>Yardım sayfasını hiçbir program açamadı. Sayfayı bir web tarayıcısında açın:
%s</translation>
    </message>
    <message>
        <source>Expression too long</source>
        <translation>İfade çok uzun</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Round</source>
        <translation>Yuvarlama</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Açılar</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Derece</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radyan</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Onluk</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Sekizlik</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Onaltılık</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Üstel</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Yazı Tipi...</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Yardım Konuları</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Hakkında...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Geçmişi temizle</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>Geçmişi sakla</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Mühendislik</translation>
    </message>
    <message>
        <source>Group digits</source>
        <translation>Basamakları grupla</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Sonucu kopyala</translation>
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
        <translation>İfade</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Result (Enter)</source>
        <translation>Sonuç (Enter)</translation>
    </message>
    <message>
        <source>, %s selected</source>
        <translation>, %s seçili</translation>
    </message>
    <message>
        <source>Too long to paste</source>
        <translation>Yapıştırmak için çok uzun</translation>
    </message>
    <message>
        <source>History not kept</source>
        <translation>Geçmiş saklanmıyor</translation>
    </message>
    <message>
        <source>Top / No-top toggle</source>
        <translation>Üstte tut: açık / kapalı</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Her zaman üstte</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menü</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvel</source>
        <translation>Orvel Hakkında</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>buraya tıklayın</translation>
    </message>
    <message>
        <source>Home page:</source>
        <translation>Ana sayfa:</translation>
    </message>
    <message>
        <source>Contact Form:</source>
        <translation>İletişim formu:</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the Orvel developers.
Provided as is, without any warranty.</source>
        <translation>Telif Hakkı (C) 2024 Orvel geliştiricileri.
Olduğu gibi, hiçbir garanti olmaksızın sunulur.</translation>
    </message>
    <message>
        <source>Send e-mail to support</source>
        <translation>Desteğe e-posta gönder</translation>
    </message>
    <message>
        <source>Go to the home page</source>
        <translation>Ana sayfaya git</translation>
    </message>
    <message>
        <source>Orvel ver. %s</source>
        <translation>Orvel sürüm %s</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Calculator</source>
        <translation>Hesap Makinesi</translation>
    </message>
    <message>
        <source>Small calculator for typed expressions</source>
        <translation>Yazılan ifadeler için küçük hesap makinesi</translation>
    </message>
    <message>
        <source>calculator;math;arithmetic;expression;formula;</source>
        <translation>hesap makinesi;hesapla;matematik;aritmetik;ifade;formül;calculator;</translation>
    </message>
    <message>
        <source>Orvel is a small, fast desktop calculator for typed expressions. Type an expression such as 2*(3+4)^2, press Enter and read the value. When an expression is faulty, Orvel says in a few words what is missing and selects the faulty place, so the fix can be typed at once.</source>
        <translation>Orvel, yazılan ifadeler için küçük ve hızlı bir masaüstü hesap makinesidir. 2*(3+4)^2 gibi bir ifade yazın, Enter tuşuna basın ve değeri okuyun. Bir ifade hatalıysa Orvel birkaç sözcükle neyin eksik olduğunu söyler ve hatalı yeri seçer; böylece düzeltme hemen yazılabilir.</translation>
    </message>
    <message>
        <source>It knows the four basic operations, per cent, powers, roots and parentheses, fifteen functions such as sin, log and abs, and fourteen named constants such as pi and e. Angles are taken in degrees or radians; results are rounded automatically or to a fixed number of digits and written in decimal, octal, hexadecimal or exponent form. The small window can stay above all others.</source>
        <translation>Dört temel işlemi, yüzdeyi, üs ve kök almayı, parantezleri, sin, log ve abs gibi on beş işlevi ve pi ile e gibi on dört adlandırılmış sabiti bilir. Açılar derece ya da radyan olarak alınır; sonuçlar otomatik olarak ya da sabit sayıda basamağa yuvarlanır ve onluk, sekizlik, onaltılık ya da üstel biçimde yazılır. Küçük pencere diğer tüm pencerelerin üstünde kalabilir.</translation>
    </message>
    <message>
        <source>The orvel-eval command runs the same engine from a terminal or a script.</source>
        <translation>orvel-eval komutu aynı hesaplama motorunu bir uçbirimden ya da betikten çalıştırır.</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Calculator for typed expressions</source>
        <translation>Yazılan ifadeler için hesap makinesi</translation>
    </message>
</context>
</TS>
