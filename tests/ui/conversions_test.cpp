// What the window hands on: fonts to and from their stored description, the box text to the engine.
#include <QTest>

#include <climits>

#include "state/face_name.h"
#include "ui/font_description.h"
#include "ui/typed_expression.h"

Q_DECLARE_METATYPE(orvel::FontDescription)

namespace orvel {

namespace {

FontDescription Description(const char* face, qint32 height, qint32 weight, quint8 italic, quint8 underline,
                            quint8 strikeOut) {
    FontDescription description;
    SetFaceName(description, face);
    description.height = height;
    description.weight = weight;
    description.italic = italic;
    description.underline = underline;
    description.strikeOut = strikeOut;
    return description;
}

}  // namespace

class ConversionsTest : public QObject {
    Q_OBJECT

private slots:
    void fontFromDescription_data() {
        QTest::addColumn<FontDescription>("description");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");  // -1: the default size
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<bool>("strikeOut");

        QTest::newRow("default box font") << Description("Verdana", -13, 0, 0, 0, 0) << "Verdana" << 13
                                          << int(QFont::Normal) << false << false << false;
        QTest::newRow("normal weight") << Description("Arial", -20, 400, 0, 0, 0) << "Arial" << 20
                                       << int(QFont::Normal) << false << false << false;
        QTest::newRow("bold italic") << Description("Arial", -16, 700, 1, 0, 0) << "Arial" << 16 << int(QFont::Bold)
                                     << true << false << false;
        QTest::newRow("effects") << Description("Arial", -16, 400, 0, 1, 1) << "Arial" << 16 << int(QFont::Normal)
                                 << false << true << true;
        QTest::newRow("cell height") << Description("Arial", 18, 400, 0, 0, 0) << "Arial" << 18
                                     << int(QFont::Normal) << false << false << false;
        QTest::newRow("no height") << Description("Arial", 0, 400, 0, 0, 0) << "Arial" << -1 << int(QFont::Normal)
                                   << false << false << false;
        QTest::newRow("stored extremes") << Description("Arial", INT_MIN, INT_MAX, 255, 9, 200) << "Arial" << 400
                                         << 1000 << true << true << true;
        QTest::newRow("negative weight") << Description("", INT_MAX, -5, 0, 0, 0) << "" << 400 << 1 << false
                                         << false << false;
    }

    void fontFromDescription() {
        QFETCH(FontDescription, description);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(int, weight);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        QFETCH(bool, strikeOut);
        const QFont font = FontFromDescription(description);
        QCOMPARE(font.family(), family);
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(int(font.weight()), weight);
        QCOMPARE(font.italic(), italic);
        QCOMPARE(font.underline(), underline);
        QCOMPARE(font.strikeOut(), strikeOut);
    }

    void descriptionOfFont() {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(21);
        font.setWeight(QFont::Bold);
        font.setItalic(true);
        font.setUnderline(true);
        font.setStrikeOut(true);
        const FontDescription description = DescriptionOfFont(font);
        QCOMPARE(QString::fromUtf8(FaceName(description).data(), qsizetype(FaceName(description).size())),
                 QStringLiteral("DejaVu Sans"));
        QCOMPARE(description.height, -21);
        QCOMPARE(description.weight, 700);
        QCOMPARE(description.italic, 1);
        QCOMPARE(description.underline, 1);
        QCOMPARE(description.strikeOut, 1);
        QCOMPARE(description.width, 0);
        QCOMPARE(description.charSet, 0);

        QFont pointSized(QStringLiteral("DejaVu Sans"));
        pointSized.setPointSize(12);
        QVERIFY(DescriptionOfFont(pointSized).height < 0);  // a character height in pixels
    }

    void longFaceNamesAreCutWhole() {
        // 30 ASCII letters, then a two-byte letter that would not fit beside the terminating NUL.
        const QString family = QString(30, QLatin1Char('a')) + QStringLiteral("éb");
        const FontDescription description = DescriptionOfFont(QFont(family));
        QCOMPARE(QByteArray(description.faceName), QByteArray(30, 'a'));
    }

    void boxTextForTheEngine_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QByteArray>("engineText");
        QTest::addColumn<QStringList>("characters");
        QTest::newRow("ascii") << "2+3" << QByteArray("2+3") << QStringList{"2", "+", "3"};
        QTest::newRow("latin-1") << QStringLiteral("é+1") << QByteArray("\x80+1") << QStringList{"é", "+", "1"};
        QTest::newRow("beyond latin-1") << QStringLiteral("2€") << QByteArray("2\x80") << QStringList{"2", "€"};
        QTest::newRow("surrogate pair") << QStringLiteral("😀1") << QByteArray("\x80\x80" "1")
                                        << QStringList{"😀", "😀", "1"};
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QStringLiteral("1") << QByteArray("\x80" "1")
                                        << QStringList{"?", "1"};
    }

    void boxTextForTheEngine() {
        QFETCH(QString, box);
        QFETCH(QByteArray, engineText);
        QFETCH(QStringList, characters);
        const TypedText typed = TypedTextOfBox(box);
        QCOMPARE(QByteArray::fromStdString(typed.engineText), engineText);
        QStringList typedCharacters;
        for (const std::string& character : typed.characters) typedCharacters << QString::fromStdString(character);
        QCOMPARE(typedCharacters, characters);
    }

    void selectionEndsOutsideSurrogatePairs_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("widened");
        QTest::newRow("inside a pair") << QStringLiteral("2+😀1") << 3 << 4;
        QTest::newRow("after a pair") << QStringLiteral("2+😀1") << 4 << 4;
        QTest::newRow("before a pair") << QStringLiteral("2+😀1") << 2 << 2;
        QTest::newRow("plain text") << "abc" << 2 << 2;
        QTest::newRow("at the end") << QStringLiteral("2😀") << 3 << 3;
        QTest::newRow("at the start") << QStringLiteral("😀") << 0 << 0;
    }

    void selectionEndsOutsideSurrogatePairs() {
        QFETCH(QString, text);
        QFETCH(int, end);
        QFETCH(int, widened);
        QCOMPARE(EndOutsideSurrogatePair(text, end), qsizetype(widened));
    }
};

}  // namespace orvel

QTEST_MAIN(orvel::ConversionsTest)
#include "conversions_test.moc"
