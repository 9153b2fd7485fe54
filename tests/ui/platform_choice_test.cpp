// Which Qt platform the program asks for: X11 whenever an X display is there and the user chose
// nothing; the user's own choice always stands.
#include <QTest>

#include "ui/platform_choice.h"

namespace orvel {

// Qt Test runs choice once for each row that choice_data adds. A row gives the two environment
// values and the command line, and the answer expected for them; an empty answer means that the
// program leaves the platform alone.
class PlatformChoiceTest : public QObject {
    Q_OBJECT

private slots:
    // The rows keep unset and empty apart: "-" becomes a null pointer in choice, while an empty
    // QByteArray becomes a pointer to an empty string. Both must count as no choice for the
    // variable and as no display for DISPLAY.
    void choice_data() {
        QTest::addColumn<QByteArray>("variable");  // QT_QPA_PLATFORM; "-" for unset
        QTest::addColumn<QByteArray>("display");   // DISPLAY; "-" for unset
        QTest::addColumn<QByteArray>("arguments"); // blank-separated, after the program's name
        QTest::addColumn<QByteArray>("chosen");

        // Qt tries the platforms of such a list from left to right, so xcb comes first and wayland
        // is left as the fallback.
        const QByteArray x11 = "xcb;wayland";
        QTest::newRow("wayland session with XWayland") << QByteArray("-") << QByteArray(":1") << QByteArray() << x11;
        QTest::newRow("other arguments") << QByteArray("-") << QByteArray(":0") << QByteArray("-style fusion") << x11;
        QTest::newRow("empty variable counts as unset") << QByteArray() << QByteArray(":0") << QByteArray() << x11;
        QTest::newRow("no X display") << QByteArray("-") << QByteArray("-") << QByteArray() << QByteArray();
        QTest::newRow("empty X display") << QByteArray("-") << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("user chose wayland") << QByteArray("wayland") << QByteArray(":1") << QByteArray()
                                            << QByteArray();
        QTest::newRow("user chose offscreen") << QByteArray("offscreen") << QByteArray(":1") << QByteArray()
                                              << QByteArray();
        QTest::newRow("-platform argument") << QByteArray("-") << QByteArray(":1") << QByteArray("-platform wayland")
                                            << QByteArray();
        QTest::newRow("--platform argument") << QByteArray("-") << QByteArray(":1")
                                             << QByteArray("-style fusion --platform wayland") << QByteArray();
        // The bare word has no dash, so it is not the option and must not be taken for the user's
        // choice.
        QTest::newRow("platform as a value only") << QByteArray("-") << QByteArray(":1") << QByteArray("platform")
                                                  << x11;
    }

    void choice() {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, arguments);
        QFETCH(QByteArray, chosen);
        QList<QByteArray> words = arguments.split(' ');
        // Splitting an empty text yields one empty word, which would otherwise reach argv as an
        // argument of its own. "-style fusion" leaves two words and so a count of 3 with the
        // program's name.
        words.removeAll(QByteArray());
        std::vector<const char*> argv{"orvel"};
        // The pointers lead into the arrays held by words, so words must stay alive and unchanged
        // until the call is done.
        for (const QByteArray& word : words) argv.push_back(word.constData());
        // The text is taken by reference so that the pointer returned belongs to the fetched
        // variable, which outlives the call, and not to a copy that dies with the lambda.
        const auto valueOf = [](const QByteArray& text) { return text == "-" ? nullptr : text.constData(); };
        QCOMPARE(PlatformToChoose(valueOf(variable), valueOf(display), static_cast<int>(argv.size()), argv.data()),
                 chosen);
    }
};

}  // namespace orvel

// No application object is made: the choice has to work before one exists, and the test needs no
// display.
QTEST_APPLESS_MAIN(orvel::PlatformChoiceTest)
#include "platform_choice_test.moc"
