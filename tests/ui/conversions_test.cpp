// Fonts to and from their stored description.
#include <QTest>

#include <climits>

#include "state/face_name.h"
#include "ui/font_description.h"

// Checks the conversion between a FontDescription and a QFont in both directions. Table rows built
// by Description go through FontFromDescription, and their font is compared property by property.
// The other two tests start from a QFont and read back what DescriptionOfFont stored. The metatype
// declaration lets the struct be a column of that table, and it stands outside the namespace
// because the macro specialises a global Qt template.
Q_DECLARE_METATYPE(orvel::FontDescription)

namespace orvel {

namespace {

// The three effects are bytes rather than bools, so that a row can hold a stored value such as 9
// or 200.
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

// QtTest runs each private slot as a test and takes the rows for fontFromDescription from the slot
// of the same name ending in _data.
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

        // Weight 0 comes out as Normal, the same as the 400 in the next row.
        QTest::newRow("default box font") << Description("Verdana", -13, 0, 0, 0, 0) << "Verdana" << 13
                                          << int(QFont::Normal) << false << false << false;
        QTest::newRow("normal weight") << Description("Arial", -20, 400, 0, 0, 0) << "Arial" << 20
                                       << int(QFont::Normal) << false << false << false;
        QTest::newRow("bold italic") << Description("Arial", -16, 700, 1, 0, 0) << "Arial" << 16 << int(QFont::Bold)
                                     << true << false << false;
        QTest::newRow("effects") << Description("Arial", -16, 400, 0, 1, 1) << "Arial" << 16 << int(QFont::Normal)
                                 << false << true << true;
        // The sign of the height does not reach the font: 18 gives 18 pixels, just as -16 gives
        // 16.
        QTest::newRow("cell height") << Description("Arial", 18, 400, 0, 0, 0) << "Arial" << 18
                                     << int(QFont::Normal) << false << false << false;
        QTest::newRow("no height") << Description("Arial", 0, 400, 0, 0, 0) << "Arial" << -1 << int(QFont::Normal)
                                   << false << false << false;
        // INT_MIN has no positive counterpart in an int, so a plain negation would overflow; the
        // size must come out as 400. The weight stops at 1000, and any nonzero effect byte counts
        // as set.
        QTest::newRow("stored extremes") << Description("Arial", INT_MIN, INT_MAX, 255, 9, 200) << "Arial" << 400
                                         << 1000 << true << true << true;
        // Unlike 0, a weight below zero does not mean Normal: -5 is raised to 1.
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
        // A font sized in points reports pixelSize() as -1, and negating that would store +1. The
        // true height depends on the screen's resolution, so only the sign is checked.
        pointSized.setPointSize(12);
        QVERIFY(DescriptionOfFont(pointSized).height < 0);  // a character height in pixels
    }

    void longFaceNamesAreCutWhole() {
        // 30 ASCII letters, then a two-byte letter that would not fit beside the terminating NUL.
        const QString family = QString(30, QLatin1Char('a')) + QStringLiteral("éb");
        const FontDescription description = DescriptionOfFont(QFont(family));
        // Exactly 30 bytes may remain: half of the é would end the name in broken UTF-8, and the b
        // behind it must not move up into its place.
        QCOMPARE(QByteArray(description.faceName), QByteArray(30, 'a'));
    }
};

}  // namespace orvel

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(orvel::ConversionsTest)
#include "conversions_test.moc"
