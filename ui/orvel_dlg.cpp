#include "ui/orvel_dlg.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QShortcut>
#include <QWindow>

#include "dialog/product.h"
#include "ui/about_dlg.h"
#include "ui/bottom_row_fit.h"
#include "ui/dialog_units.h"
#include "ui/font_description.h"
#include "ui/icons.h"
#include "ui/lower_case_validator.h"
#include "ui/platform_services.h"
#include "ui/web_address.h"
#include "ui_orvel_dlg.h"

namespace orvel {

namespace {

// Wayland compositors place windows themselves; a program's position is ignored there.
bool CanPlaceWindows() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

Rect ToRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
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
      logic_(*this, std::move(stateFile)) {
    ui_->setupUi(this);
    setWindowTitle(QString::fromLatin1(kProductName));
    setWindowIcon(appIcon_);
    LayOutInDialogUnits(*this);
    FitBottomRowButtons(*ui_->menuButton, *ui_->resultBox, *ui_->resultButton);
    const int iconSide = ui_->topToggle->height() * 2 / 3;
    ui_->topToggle->setIconSize(QSize(iconSide, iconSide));
    ui_->expressionBox->setValidator(new LowerCaseValidator(ui_->expressionBox));
    BuildOptionsMenu();

    connect(ui_->resultButton, &QPushButton::clicked, this, &COrvelDlg::OnResultClicked);
    // A click and a screen reader's toggle action both change the checked state first.
    connect(ui_->topToggle, &QPushButton::toggled, this, &COrvelDlg::OnTopToggled);
    connect(ui_->menuButton, &QPushButton::clicked, this, &COrvelDlg::OnMenuClicked);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &COrvelDlg::OnHelpKey);
    for (QWidget* control : findChildren<QWidget*>()) {
        if (!control->isWindow()) control->installEventFilter(this);
    }
}

COrvelDlg::~COrvelDlg() = default;

void COrvelDlg::Start() {
    // Before the window is first shown it has no frame: the one the window manager will add is
    // counted in, so that a centred window is centred frame and all.
    logic_.OnInitDialog(ToRect(frameGeometry().marginsAdded(services_.ExpectedFrameMargins(*this))));
}

void COrvelDlg::OnResultClicked() { logic_.OnResultCommand(); }

void COrvelDlg::SelectExpression() {
    FocusExpressionBox();
    // Not through SelectExpressionRange: no hint selected this, so none may name it when spoken.
    ui_->expressionBox->selectAll();
}

void COrvelDlg::ComputeExpression(const QString& expression) {
    // Through the box's own input checks, as typing goes: letters become small.
    ui_->expressionBox->clear();
    ui_->expressionBox->insert(expression);
    logic_.OnResultCommand();
}

void COrvelDlg::OnTopToggled(bool checked) {
    if (checked != logic_.windowState().onTop) logic_.OnTopToggle();
}

void COrvelDlg::OnHelpKey() { logic_.OnHelpInfo(); }

bool COrvelDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Escape empties the expression box whichever control has the focus; the key then goes on
    // to that control as usual.
    if (key->key() == Qt::Key_Escape) {
        logic_.OnEscape();
        return false;
    }
    // Up and Down in the expression box recall; with the keypad, the arrows of 8 and 2 count too,
    // and Shift, Ctrl or Alt make another key.
    if (watched != ui_->expressionBox || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    if (key->key() == Qt::Key_Up) {
        logic_.OnRecallPrevious();
        return true;
    }
    if (key->key() == Qt::Key_Down) {
        logic_.OnRecallNext();
        return true;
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
    logic_.OnClose();
    QDialog::closeEvent(event);
}

std::u16string COrvelDlg::ExpressionText() const { return ui_->expressionBox->text().toStdU16String(); }

void COrvelDlg::SetExpressionText(const std::u16string& text) {
    ui_->expressionBox->setText(QString::fromStdU16String(text));  // the caret goes to the end
}

void COrvelDlg::SelectExpressionRange(std::ptrdiff_t from, std::ptrdiff_t to) {
    QLineEdit& box = *ui_->expressionBox;
    // A box scrolls only as far as it must to show its caret. Showing the caret at the start first
    // brings the start into view; the caret then goes to the end of the selection, and the whole
    // range stays in view whenever it fits.
    box.setCursorPosition(static_cast<int>(from));
    ScrollCaretIntoView(box);
    if (from != to) box.setSelection(static_cast<int>(from), static_cast<int>(to - from));
    announcer_.NoteHintSelection(box.selectedText());
}

void COrvelDlg::FocusExpressionBox() { ui_->expressionBox->setFocus(); }

void COrvelDlg::ShowResultText(const std::u16string& text) {
    QLineEdit& box = *ui_->resultBox;
    const QString shown = QString::fromStdU16String(text);
    // Every outcome is spoken, also one that leaves the text as it was.
    announcer_.Announce(shown);
    // An unchanged text keeps the box's selection and caret.
    if (box.text() == shown) return;
    box.setText(shown);
    // A new result reads from its start: a long number shows its sign and leading digits.
    box.setCursorPosition(0);
    ScrollCaretIntoView(box);
}

void COrvelDlg::Beep() { services_.Beep(); }

void COrvelDlg::ShowErrorBox(const std::string& caption, const std::string& text) {
    services_.ShowErrorBox(this, QString::fromStdString(caption), QString::fromStdString(text));
}

Rect COrvelDlg::WindowRect() const { return ToRect(frameGeometry()); }

Rect COrvelDlg::DesktopRect() const { return ToRect(services_.DesktopRect()); }

void COrvelDlg::PlaceWindow(Point position, bool onTop) {
    // At start the window is shown afterwards, by exec(); later it is shown already.
    if (CanPlaceWindows()) move(position.x, position.y);
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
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

void COrvelDlg::ShowOnTopState(bool onTop) {
    ui_->topToggle->setIcon(onTop ? onTopIcon_ : notOnTopIcon_);
    // Screen readers read the pin from the checked state.
    ui_->topToggle->setChecked(onTop);
}

void COrvelDlg::SetBoxFont(const FontDescription& font) {
    const QFont boxFont = FontFromDescription(font);
    ui_->expressionBox->setFont(boxFont);
    ui_->resultBox->setFont(boxFont);
}

std::optional<FontDescription> COrvelDlg::ChooseFont(const FontDescription& current) {
    const std::optional<QFont> chosen = services_.ChooseFont(this, FontFromDescription(current));
    if (!chosen) return std::nullopt;
    return DescriptionOfFont(*chosen);
}

void COrvelDlg::OpenHelpPage() { services_.OpenAddress(HelpPageAddress()); }

void COrvelDlg::ShowAboutBox() {
    CAboutDlg about(services_, this);
    about.exec();
}

}  // namespace orvel
