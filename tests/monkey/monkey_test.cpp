// A long seeded stream of keys, pasted texts, clicks and menu commands sent to the real window
// with recorded platform services. After every step: the expression box changed only through
// typing, pasting or Escape; the result box shows what the request gives, a display text or a
// hint; beeps, boxes and opened addresses are those of the step; the window is still there.
// ORVEL_MONKEY_SEED and ORVEL_MONKEY_STEPS run other or longer streams.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>

#include <optional>

#include "tests/ui/dialog_under_test.h"
#include "dialog/product.h"
#include "dialog/typed_input.h"
#include "orvel/typed_text.h"
#include "fuzz/display_text_check.h"
#include "random_input.h"
#include "ui/about_dlg.h"

namespace orvel {

namespace {

const QString kDivisionBox = QStringLiteral("Attention|Division to the zero!");
const QString kImproperBox = QLatin1String(kProductName) + '|' + QLatin1String(MessageText(MessageKind::Failure).data());

int FromEnvironment(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// What a step may do to the expression box.
enum class Edit {
    None,      // the text stays as it was
    Insert,    // the typed text replaces the selection, or goes in at the caret, as TypedCharacters keeps it
    Paste,     // likewise the pasted text, as AsTyped keeps it
    Clear,     // Escape
    Shorten,   // Backspace, Delete, cut
    Any,       // undo and redo bring back earlier texts
};

struct Expected {
    Edit edit = Edit::None;
    QString inserted;
    bool request = false;  // the step runs a calculation request
    bool help = false;     // the step opens the help page
};

Expected Editing(Edit edit, const QString& inserted = QString()) {
    Expected expected;
    expected.edit = edit;
    expected.inserted = inserted;
    return expected;
}

Expected Request() {
    Expected expected;
    expected.request = true;
    return expected;
}

Expected Help() {
    Expected expected;
    expected.help = true;
    return expected;
}

class Monkey {
public:
    Monkey(DialogUnderTest& ui, unsigned seed) : ui_(ui), random_(seed) {}

    // Sends one random step to the window and says what it may change.
    Expected Step(QString& description) {
        QLineEdit& box = ui_.expressionBox();
        switch (random_.Below(20)) {
        case 0: case 1: case 2: case 3: case 4: {
            const QString keys = random_.TypedKeys();
            description = "type '" + keys + "'";
            TypeInto(box, keys);
            return Editing(Edit::Insert, keys);
        }
        case 5: case 6: {
            const QString text = random_.PastedText();
            description = QStringLiteral("paste %1 characters starting '%2'").arg(text.size()).arg(text.left(20));
            QApplication::clipboard()->setText(text);
            QTest::keySequence(&box, QKeySequence::Paste);
            return Editing(Edit::Paste, text);
        }
        case 7: {
            static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
            const Qt::Key key = keys[random_.Below(4)];
            const auto modifiers = random_.OneIn(2) ? Qt::ShiftModifier : Qt::NoModifier;
            description = QStringLiteral("move with key %1").arg(key, 0, 16);
            QTest::keyClick(&box, key, modifiers);
            return {};
        }
        case 8: {
            switch (random_.Below(5)) {
            case 0: description = "backspace"; QTest::keyClick(&box, Qt::Key_Backspace); return Editing(Edit::Shorten);
            case 1: description = "delete"; QTest::keyClick(&box, Qt::Key_Delete); return Editing(Edit::Shorten);
            case 2: description = "cut"; QTest::keySequence(&box, QKeySequence::Cut); return Editing(Edit::Shorten);
            case 3: description = "select all"; QTest::keySequence(&box, QKeySequence::SelectAll); return {};
            default:
                description = "undo or redo";
                QTest::keySequence(&box, random_.OneIn(2) ? QKeySequence::Undo : QKeySequence::Redo);
                return Editing(Edit::Any);
            }
        }
        case 9: case 10:
            description = "escape in " + FocusName();
            QTest::keyClick(Focused(), Qt::Key_Escape);
            return Editing(Edit::Clear);
        case 11: case 12:
            description = "click Result";
            QTest::mouseClick(&ui_.resultButton(), Qt::LeftButton);
            return Request();
        case 13: {
            QLineEdit& target = random_.OneIn(3) ? ui_.resultBox() : box;
            description = "enter in " + target.objectName();
            QTest::mouseClick(&target, Qt::LeftButton, {}, QPoint(random_.Below(target.width()), target.height() / 2));
            QTest::keyClick(&target, random_.OneIn(2) ? Qt::Key_Return : Qt::Key_Enter);
            return Request();
        }
        case 14: {
            QLineEdit& target = random_.OneIn(3) ? ui_.resultBox() : box;
            description = "click into " + target.objectName();
            const QPoint at(random_.Below(target.width()), target.height() / 2);
            if (random_.OneIn(3)) {
                QTest::mouseDClick(&target, Qt::LeftButton, {}, at);
            } else {
                QTest::mouseClick(&target, Qt::LeftButton, {}, at);
            }
            return {};
        }
        case 15:
            description = "toggle on top";
            QTest::mouseClick(&ui_.topToggle(), Qt::LeftButton);
            return {};
        case 16:
            description = "tab from " + FocusName();
            QTest::keyClick(Focused(), random_.OneIn(2) ? Qt::Key_Tab : Qt::Key_Backtab);
            return {};
        case 17:
            description = "F1 in " + FocusName();
            QTest::keyClick(Focused(), Qt::Key_F1);
            return Help();
        default: return MenuCommand(description);
        }
    }

private:
    Expected MenuCommand(QString& description) {
        // The option items first, then the other commands; "" closes the menu without a choice.
        static const char* const labels[] = {"Auto", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                             "Degrees", "Radians", "Decimal", "Octal", "Hex", "Exponent",
                                             "", "Font...", "Help Topics", "About..."};
        constexpr int kOptionItems = 17;
        const int index = random_.Below(static_cast<int>(std::size(labels)));
        const QString label = QString::fromLatin1(labels[index]);
        description = QStringLiteral("menu item '%1'").arg(label);
        if (label == QLatin1String("Font...")) {
            static const char* families[] = {"Verdana", "DejaVu Sans", "Monospace", "No Such Font"};
            ui_.services.fontChoice.reset();
            if (!random_.OneIn(3)) {
                QFont font(QString::fromLatin1(families[random_.Below(4)]), 4 + random_.Below(40));
                font.setBold(random_.OneIn(2));
                font.setItalic(random_.OneIn(2));
                ui_.services.fontChoice = font;
            }
        }
        if (label == QLatin1String("About...")) {
            QTimer::singleShot(0, [] {
                if (auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget())) about->accept();
            });
        }
        ui_.ChooseFromMenu(label);
        if (label == QLatin1String("About...")) {
            // A desktop gives the activation back to the owner of a closed box; this platform
            // leaves that to the program's surroundings.
            ui_.dialog.activateWindow();
            if (!QTest::qWaitForWindowActive(&ui_.dialog)) qWarning("the window could not be activated again");
        }
        if (index < kOptionItems) return Request();
        return label == QLatin1String("Help Topics") ? Help() : Expected{};
    }

    QWidget* Focused() const {
        QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused : &ui_.expressionBox();
    }
    QString FocusName() const { return Focused()->objectName(); }

    // One key press per character as typed; a surrogate pair is one key.
    static void TypeInto(QWidget& box, const QString& keys) {
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const qsizetype length = keys[i].isHighSurrogate() && i + 1 < keys.size() ? 2 : 1;
            const QString key = keys.mid(i, length);
            const QChar first = key[0].toUpper();
            const auto code = first.unicode() < 0x80 && first.isLetterOrNumber() ? Qt::Key(first.unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, &box, code, key, Qt::NoModifier);
            i += length - 1;
        }
    }

    DialogUnderTest& ui_;
    RandomInput random_;
};

// The window's state between steps, as far as the checks need it.
struct Snapshot {
    explicit Snapshot(const DialogUnderTest& ui)
        : expression(ui.expressionBox().text()),
          selectionStart(ui.expressionBox().selectionStart()),
          selectionLength(ui.expressionBox().selectionLength()),
          cursor(ui.expressionBox().cursorPosition()),
          result(ui.resultBox().text()),
          beeps(ui.services.beeps),
          boxes(ui.services.boxes.size()),
          opened(ui.services.opened.size()) {}

    QString expression;
    int selectionStart;
    int selectionLength;
    int cursor;
    QString result;
    int beeps;
    qsizetype boxes;
    std::size_t opened;
};

class CountingNotifier : public EngineNotifier {
public:
    void ShowWarning(const std::string&, const std::string&) override { ++warnings; }
    int warnings = 0;
};

// A lone surrogate may stand as it is or as U+FFFD, depending on how the box cut the text it took
// in; both are fine.
QString WithLoneSurrogatesReplaced(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (text[i].isSurrogate()) {
            text[i] = QChar::ReplacementCharacter;
        }
    }
    return text;
}

// What the expression box must hold after the step, or nothing when the step may make any text.
std::optional<QString> ExpectedExpression(const Snapshot& before, const Expected& step, int maxLength) {
    switch (step.edit) {
    case Edit::None: return before.expression;
    case Edit::Clear: return QString();
    case Edit::Insert:
    case Edit::Paste: {
        const int from = before.selectionStart >= 0 ? before.selectionStart : before.cursor;
        const QString kept = before.expression.left(from) + before.expression.mid(from + before.selectionLength);
        const QString pasted = step.edit == Edit::Paste ? QString::fromStdU16String(AsTyped(step.inserted.toStdU16String()))
                                                        : step.inserted;
        // The box holds at most maxLength characters; the rest of what comes in is dropped.
        const QString inserted = pasted.left(std::max<qsizetype>(0, maxLength - kept.size()));
        return QString::fromStdU16String(TypedCharacters((kept.left(from) + inserted + kept.mid(from)).toStdU16String()));
    }
    default: return std::nullopt;
    }
}

}  // namespace

class MonkeyTest : public StateFolderTest {
    Q_OBJECT

private slots:
    void randomStreamKeepsTheWindowSound() {
        const int seed = FromEnvironment("ORVEL_MONKEY_SEED", 20240605);
        const int steps = FromEnvironment("ORVEL_MONKEY_STEPS", 1000);
        DialogUnderTest ui(StateFile());
        QVERIFY(ui.shown);
        Monkey monkey(ui, static_cast<unsigned>(seed));
        QStringList trail;

        for (int step = 0; step < steps; ++step) {
            const Snapshot before(ui);
            QString description;
            const Expected expected = monkey.Step(description);
            QCoreApplication::processEvents();
            trail.append(description);
            if (trail.size() > 12) trail.removeFirst();
            const QString where = QStringLiteral("seed %1, step %2 (%3); last steps: %4")
                                      .arg(seed).arg(step).arg(description, trail.join(" / "));
            const Snapshot after(ui);

            QVERIFY2(ui.dialog.isVisible() && ui.dialog.isActiveWindow(), qPrintable("the window closed or went inactive at " + where));
            const QString& text = after.expression;
            const std::optional<QString> expression = ExpectedExpression(before, expected, ui.expressionBox().maxLength());
            if (expression) {
                const QString shown = WithLoneSurrogatesReplaced(text);
                const QString wanted = WithLoneSurrogatesReplaced(*expression);
                qsizetype differ = 0;
                while (differ < shown.size() && differ < wanted.size() && shown[differ] == wanted[differ]) ++differ;
                QVERIFY2(shown == wanted,
                         qPrintable(QStringLiteral("expression box of %1 characters, expected %2, differing from %3 at ")
                                        .arg(shown.size()).arg(wanted.size()).arg(differ) + where));
            } else if (expected.edit == Edit::Shorten) {
                QVERIFY2(text.size() <= before.expression.size(), qPrintable("a deletion lengthened the text at " + where));
            }
            QVERIFY2(text.toStdU16String() == TypedCharacters(text.toStdU16String()),
                     qPrintable("the expression box holds a character typing would have changed at " + where));
            QVERIFY2(after.opened == before.opened + (expected.help ? 1 : 0), qPrintable("help pages at " + where));

            if (!expected.request) {
                QVERIFY2(after.result == before.result, qPrintable("the result box changed without a request at " + where));
                QVERIFY2(after.beeps == before.beeps && after.boxes == before.boxes, qPrintable("beep or box at " + where));
                continue;
            }
            // The request on the text as it stands, under the settings as they now are.
            CountingNotifier notifier;
            const CalcSettings& settings = ui.dialog.logic().settings();
            const CalculationOutcome outcome = RunTypedCalculation(SplitUtf16(text.toStdU16String()), settings, notifier);
            QStringList boxes(notifier.warnings, kDivisionBox);
            QString shown = before.result;
            int beeps = before.beeps;
            switch (outcome.status) {
            case CalculationOutcome::Evaluated:
                shown = QString::fromStdString(outcome.resultText);
                QVERIFY2(fuzz::IsDisplayText(outcome.resultText, settings.roundingDigits, settings.numberFormat),
                         qPrintable("'" + shown + "' is no display text at " + where));
                break;
            case CalculationOutcome::Rejected:
                shown = QString::fromStdString(HintText(outcome.hint));
                QVERIFY2(outcome.hint.kind != HintKind::None, qPrintable("a rejection without a hint at " + where));
                ++beeps;
                break;
            case CalculationOutcome::Failed:
                boxes.append(kImproperBox);
                break;
            }
            QVERIFY2(after.result == shown, qPrintable("result box '" + after.result.left(80) + "', not '" + shown + "' at " + where));
            QVERIFY2(after.beeps == beeps, qPrintable("beeps at " + where));
            QVERIFY2(ui.services.boxes.mid(before.boxes) == boxes, qPrintable("boxes at " + where));
        }
    }
};

}  // namespace orvel

QTEST_MAIN(orvel::MonkeyTest)
#include "monkey_test.moc"
