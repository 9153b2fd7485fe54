#include "ui/orvel_dlg.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QShortcut>
#include <QWindow>

#include <algorithm>

#include "engine/request.h"
#include "engine/settings.h"
#include "ui/application_title.h"
#include "ui/command_ids.h"
#include "ui/dialog_units.h"
#include "ui/font_description.h"
#include "ui/history_keys.h"
#include "ui/icons.h"
#include "ui/lower_case_validator.h"
#include "ui/platform_services.h"
#include "ui/typed_expression.h"
#include "ui_orvel_dlg.h"

namespace orvel {

namespace {

// The engine's warnings, as error boxes owned by the window.
class BoxNotifier : public EngineNotifier {
public:
    BoxNotifier(PlatformServices& services, QWidget* owner) : services_(services), owner_(owner) {}

    void ShowWarning(const std::string& text, const std::string& caption) override {
        services_.ShowErrorBox(owner_, QString::fromStdString(caption), QString::fromStdString(text));
    }

private:
    PlatformServices& services_;
    QWidget* owner_;
};

// Wayland compositors place windows themselves; a program's position is ignored there.
bool CanPlaceWindows() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

Rect ToRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// Writing only a changed text keeps the selection and the caret of an unchanged box.
bool SetTextIfChanged(QLineEdit& box, const QString& text) {
    if (box.text() == text) return false;
    box.setText(text);
    return true;
}

// A line edit works out its scrolling when it paints; painting one pixel off screen does that now,
// without showing an intermediate state. The first paint only brings a scroll left over from a
// longer text back within this one; the second scrolls to the caret.
void ScrollCaretIntoView(QLineEdit& box) {
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    for (int paint = 0; paint < 2; ++paint) box.render(&pixel, QPoint(), QRegion(0, 0, 1, 1));
}

}  // namespace

COrvelDlg::COrvelDlg(PlatformServices& services, StateFile stateFile)
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      services_(services),
      ui_(std::make_unique<Ui::COrvelDlg>()),
      appIcon_(WindowIcon()),
      onTopIcon_(LoadIcon(kOnTopIcon)),
      notOnTopIcon_(LoadIcon(kNotOnTopIcon)),
      optionsMenu_(this),
      roundMenu_(this),
      formatMenu_(this),
      anglesMenu_(this),
      roundGroup_(this),
      anglesGroup_(this),
      formatGroup_(this),
      stateFile_(std::move(stateFile)) {
    ui_->setupUi(this);
    LayOutInDialogUnits(*this);
    const int iconSide = ui_->topToggle->height() * 2 / 3;
    ui_->topToggle->setIconSize(QSize(iconSide, iconSide));
    ui_->expressionBox->setValidator(new LowerCaseValidator(ui_->expressionBox));

    new HistoryKeys(*ui_->expressionBox, history_);
    // Only the Result command adds to the history, not a recomputation after an option change.
    connect(ui_->resultButton, &QPushButton::clicked, this, [this] { history_.Add(ui_->expressionBox->text()); });
    connect(ui_->resultButton, &QPushButton::clicked, this, &COrvelDlg::OnResult);
    // A click and a screen reader's toggle action both change the checked state first.
    connect(ui_->topToggle, &QPushButton::toggled, this, [this](bool checked) {
        if (checked != windowState_.onTop) OnTopToggle();
    });
    connect(ui_->menuButton, &QPushButton::clicked, this, &COrvelDlg::OnMenuButton);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &COrvelDlg::OnHelpInfo);
    for (QWidget* control : findChildren<QWidget*>()) {
        if (!control->isWindow()) control->installEventFilter(this);
    }
}

COrvelDlg::~COrvelDlg() = default;

int COrvelDlg::DoModal() {
    OnInitDialog();
    return exec();
}

bool COrvelDlg::OnInitDialog() {
    UpdateData(false);
    setWindowIcon(appIcon_);
    // Before the window is first shown it has no frame: the one the window manager will add is
    // counted in, so that a centred window is centred frame and all.
    windowState_.windowRect = ToRect(frameGeometry().marginsAdded(services_.ExpectedFrameMargins(*this)));
    if (!stateFile_.LoadState(windowState_, calcSettings, ToRect(services_.DesktopRect()))) SetDefaultState();
    // The tooltips of "<" and "Result" come with the form.
    BuildOptionsMenu();
    ApplyWindowState();
    ui_->expressionBox->setFocus();
    return true;
}

void COrvelDlg::SetDefaultState() {
    const WindowState defaults = DefaultWindowState();
    windowState_.onTop = defaults.onTop;
    stateFile_.reservedInteger = 0;
    calcSettings.roundingDigits = -1;
    calcSettings.numberFormat = Decimal;
    windowState_.position = CenteredPosition(ToRect(services_.DesktopRect()), windowState_.windowRect);
    boxFont_ = FontFromDescription(defaults.font);
    // A font made from a description reads back as that description.
    windowState_.font = defaults.font;
}

void COrvelDlg::ApplyWindowState() {
    boxFont_ = FontFromDescription(windowState_.font);
    SetBoxFont(boxFont_);
    ShowOnTopState();
    PlaceWindow(windowState_.position);
    MarkItem(anglesGroup_, kRadiansCommand - (calcSettings.degrees ? 1 : 0));
    MarkItem(roundGroup_, std::int64_t{calcSettings.roundingDigits} + kRoundFirstDigitCommand);
    MarkItem(formatGroup_, std::int64_t{calcSettings.numberFormat} + kDecimalCommand);
}

void COrvelDlg::OnResult() {
    UpdateData(true);
    BoxNotifier notifier(services_, this);
    const CalculationOutcome outcome = RunTypedCalculation(TypedTextOfBox(expressionText_), calcSettings, notifier);
    switch (outcome.status) {
    case CalculationOutcome::Rejected:
        if (outcome.hint.hasSelection) {
            SelectHint(*ui_->expressionBox, outcome.hint.selectionStart, outcome.hint.selectionEnd);
        }
        resultText_ = QString::fromStdString(HintText(outcome.hint));
        UpdateData(false);
        services_.Beep();
        break;
    case CalculationOutcome::Evaluated:
        resultText_ = QString::fromStdString(outcome.resultText);
        UpdateData(false);
        ui_->expressionBox->setFocus();
        break;
    case CalculationOutcome::Failed:
        services_.ShowErrorBox(this, QString::fromLatin1(kApplicationTitle), QString::fromLatin1(kFailureText));
        break;
    }
}

void COrvelDlg::SelectHint(QLineEdit& expressionBox, std::ptrdiff_t start, std::ptrdiff_t end) {
    const QString text = expressionBox.text();
    const qsizetype length = text.size();
    const qsizetype from = std::clamp<qsizetype>(start, 0, length);
    const qsizetype to = EndOutsideSurrogatePair(text, end < 0 ? length : std::clamp<qsizetype>(end, 0, length));
    // A box scrolls only as far as it must to show its caret. Showing the caret at the start first
    // brings the start into view; the caret then goes to the end of the selection, and the whole
    // range stays in view whenever it fits.
    expressionBox.setCursorPosition(static_cast<int>(from));
    ScrollCaretIntoView(expressionBox);
    if (from != to) expressionBox.setSelection(static_cast<int>(from), static_cast<int>(to - from));
    expressionBox.setFocus();
}

void COrvelDlg::OnTopToggle() {
    windowState_.windowRect = CaptureWindowRect();
    windowState_.onTop = !windowState_.onTop;
    PlaceWindow({windowState_.windowRect.left, windowState_.windowRect.top});
    ShowOnTopState();
    ui_->expressionBox->setFocus();
}

bool COrvelDlg::OnHelpInfo() {
    OnCommand(kHelpTopicsCommand);
    return true;
}

void COrvelDlg::OnClose() { stateFile_.SaveState(windowState_, calcSettings, CaptureWindowRect()); }

bool COrvelDlg::eventFilter(QObject* /*watched*/, QEvent* event) { return PreTranslateMessage(event); }

bool COrvelDlg::PreTranslateMessage(QEvent* event) {
    // Escape empties the expression box whichever control has the focus; the key then goes on
    // to that control as usual.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        ui_->expressionBox->setText(QString());
        history_.EndRecall();
    }
    return false;
}

void COrvelDlg::keyPressEvent(QKeyEvent* event) {
    // The dialog would take Escape for Cancel; this window has no Cancel and never closes on it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void COrvelDlg::closeEvent(QCloseEvent* event) {
    OnClose();
    QDialog::closeEvent(event);
}

void COrvelDlg::UpdateData(bool saveAndValidate) {
    if (saveAndValidate) {
        expressionText_ = ui_->expressionBox->text();
        resultText_ = ui_->resultBox->text();
    } else {
        SetTextIfChanged(*ui_->expressionBox, expressionText_);
        // A new result reads from its start: a long number shows its sign and leading digits.
        if (SetTextIfChanged(*ui_->resultBox, resultText_)) {
            ui_->resultBox->setCursorPosition(0);
            ScrollCaretIntoView(*ui_->resultBox);
        }
    }
}

Rect COrvelDlg::CaptureWindowRect() const { return ToRect(frameGeometry()); }

void COrvelDlg::PlaceWindow(Point position) {
    if (CanPlaceWindows()) move(position.x, position.y);
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, windowState_.onTop);
    if (flags == windowFlags()) return;
    if (QWindow* window = windowHandle()) {
        // New flags on a created QWidget would hide it, and hiding ends the modal loop; the
        // native window takes the new z-order while it stays shown.
        overrideWindowFlags(flags);
        window->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
}

void COrvelDlg::ShowOnTopState() {
    ui_->topToggle->setIcon(windowState_.onTop ? onTopIcon_ : notOnTopIcon_);
    // Screen readers read the pin from the checked state.
    ui_->topToggle->setChecked(windowState_.onTop);
}

void COrvelDlg::SetBoxFont(const QFont& font) {
    ui_->expressionBox->setFont(font);
    ui_->resultBox->setFont(font);
}

}  // namespace orvel
