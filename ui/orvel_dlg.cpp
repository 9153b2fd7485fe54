#include "ui/orvel_dlg.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QShortcut>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "dialog/access_keys.h"
#include "dialog/form.h"
#include "dialog/menu_commands.h"
#include "dialog/product.h"
#include "dialog/spoken_result.h"
#include "dialog/window_texts.h"
#include "ui/about_dlg.h"
#include "ui/button_width.h"
#include "ui/expression_box_capacity.h"
#include "ui/font_description.h"
#include "ui/form_placement.h"
#include "ui/icons.h"
#include "ui/result_box_width.h"
#include "ui/typed_input_validator.h"
#include "ui/user_language.h"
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

// An item of a line edit's standard context menu: named ("edit-copy", "edit-paste") in later Qt
// versions, and in every version followed by its keys after a tab when the menu shows keys.
QAction* StandardItem(const QMenu& menu, const QString& name, QKeySequence::StandardKey key) {
    if (auto* named = menu.findChild<QAction*>(name)) return named;
    const QString keys = QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
    for (QAction* item : menu.actions()) {
        if (item->text().endsWith(keys)) return item;
    }
    return nullptr;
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
    // Title and icon go with the native window as it is made, each once.
    setWindowTitle(QString::fromLatin1(kProductName));
    setWindowIcon(appIcon_);
    // Asked first, so that the window manager answers while the window is being built. The window
    // cannot be resized, so it gets no grip: fixed now, its size comes with the layout.
    setFixedSize(size());
    services_.AskFrameMargins(*this);
    ui_->setupUi(this);
    // Expressions read left to right in every language.
    ui_->expressionBox->setLayoutDirection(Qt::LeftToRight);
    LayOutForm();
    const int iconSide = ui_->topToggle->height() * 2 / 3;
    ui_->topToggle->setIconSize(QSize(iconSide, iconSide));
    logic_.SetExpressionCapacity(kExpressionBoxCapacity);
    ui_->expressionBox->setValidator(
        new TypedInputValidator(kExpressionBoxCapacity, [this] { logic_.OnPasteTooLong(); }, ui_->expressionBox));
    ui_->topToggle->setToolTip(TranslatedWindowText(WindowTextKind::TopToggleTooltip));
    ui_->resultButton->setToolTip(TranslatedWindowText(WindowTextKind::ResultButtonTooltip));
    BuildOptionsMenu();

    connect(ui_->resultButton, &QPushButton::clicked, this, &COrvelDlg::OnResultClicked);
    // A click and a screen reader's toggle action both change the checked state first.
    connect(ui_->topToggle, &QPushButton::toggled, this, &COrvelDlg::OnTopToggled);
    connect(ui_->menuButton, &QPushButton::clicked, this, &COrvelDlg::OnMenuClicked);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &COrvelDlg::OnHelpKey);
    // A click on Menu leaves the focus where the user types.
    ui_->menuButton->setFocusPolicy(Qt::TabFocus);
    AddMenuAccessKeys();
    connect(new QShortcut(QKeySequence(QString::fromLatin1(CommandKeyText(kCopyResultCommand))), this),
            &QShortcut::activated, this, [this] { logic_.OnCommand(kCopyResultCommand); });
    for (QWidget* control : findChildren<QWidget*>()) {
        if (!control->isWindow()) control->installEventFilter(this);
    }
}

COrvelDlg::~COrvelDlg() = default;

void COrvelDlg::Start() {
    // Before the window is first shown it has no frame: the one the window manager will add is
    // counted in, so that a centred window is centred frame and all.
    startFrame_ = services_.ExpectedFrameMargins();
    logic_.OnInitDialog(ToRect(frameGeometry().marginsAdded(startFrame_)));
    startFrame_ = {};
}

void COrvelDlg::OnResultClicked() { logic_.OnResultCommand(); }

QWidget* COrvelDlg::OpenBox() const {
    // A menu runs a loop of its own too.
    if (QWidget* menu = QApplication::activePopupWidget()) return menu;
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != this ? modal : nullptr;
}

void COrvelDlg::OnTopToggled(bool checked) {
    if (checked != logic_.windowState().onTop) logic_.OnTopToggle();
}

void COrvelDlg::OnHelpKey() { logic_.OnHelpInfo(); }

void COrvelDlg::AddMenuAccessKeys() {
    // The label's own letter is its mnemonic; the others are shortcuts, which Qt also matches by a
    // key's Latin letter when the active layout is not Latin.
    const QString label = ui_->menuButton->text();
    for (const char16_t letter : MenuAccessLetters(label.toStdU16String())) {
        if (letter < u'a' || letter > u'z') continue;
        const QKeySequence key(Qt::AltModifier | static_cast<Qt::Key>(Qt::Key_A + (letter - u'a')));
        if (key == QKeySequence::mnemonic(label)) continue;
        connect(new QShortcut(key, this), &QShortcut::activated, ui_->menuButton, &QPushButton::animateClick);
    }
}

void COrvelDlg::OnPasteIntoExpression() {
    QLineEdit& box = *ui_->expressionBox;
    const QString pasted = QGuiApplication::clipboard()->text();
    const auto kept = static_cast<std::size_t>(box.text().size() - box.selectionLength());
    const auto typed = logic_.OnPaste(
        std::u16string_view(reinterpret_cast<const char16_t*>(pasted.utf16()), static_cast<std::size_t>(pasted.size())), kept);
    if (typed) box.insert(QString::fromStdU16String(*typed));
}

void COrvelDlg::OnCopyFromResult() {
    PutOnClipboard(logic_.CopiedText(ui_->resultBox->selectedText().toStdU16String()));
}

bool COrvelDlg::eventFilter(QObject* watched, QEvent* event) {
    // The box's context menu, with its Paste keeping the text as the window's rule has it.
    if (watched == ui_->expressionBox && event->type() == QEvent::ContextMenu) {
        const std::unique_ptr<QMenu> menu(ui_->expressionBox->createStandardContextMenu());
        if (QAction* paste = StandardItem(*menu, QStringLiteral("edit-paste"), QKeySequence::Paste)) {
            disconnect(paste, &QAction::triggered, ui_->expressionBox, nullptr);
            connect(paste, &QAction::triggered, this, &COrvelDlg::OnPasteIntoExpression);
        }
        menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    // The result box's Copy gives plain digits, and the whole result when nothing is selected.
    if (watched == ui_->resultBox && event->type() == QEvent::ContextMenu) {
        const std::unique_ptr<QMenu> menu(ui_->resultBox->createStandardContextMenu());
        if (QAction* copy = StandardItem(*menu, QStringLiteral("edit-copy"), QKeySequence::Copy)) {
            disconnect(copy, &QAction::triggered, ui_->resultBox, nullptr);
            connect(copy, &QAction::triggered, this, &COrvelDlg::OnCopyFromResult);
            copy->setEnabled(!ui_->resultBox->text().isEmpty());
        }
        menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((watched == ui_->expressionBox || watched == ui_->resultBox) && (key->modifiers() & Qt::AltModifier) &&
        !key->text().isEmpty()) {
        return OnAltKeyInBox(*key);
    }
    if (watched == ui_->resultBox && key->matches(QKeySequence::Copy)) {
        OnCopyFromResult();
        return true;
    }
    // Ctrl+V and Shift+Insert paste as the window's rule has it.
    if (watched == ui_->expressionBox && key->matches(QKeySequence::Paste)) {
        OnPasteIntoExpression();
        return true;
    }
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

bool COrvelDlg::OnAltKeyInBox(const QKeyEvent& key) {
    const int qtKey = key.key();
    const char16_t latinLetter = qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z ? static_cast<char16_t>(u'a' + (qtKey - Qt::Key_A)) : 0;
    const AltKey altKey{key.text().at(0).unicode(), latinLetter, (key.modifiers() & Qt::ControlModifier) != 0};
    switch (EffectOfAltKey(altKey, ui_->menuButton->text().toStdU16String())) {
    case AltKeyEffect::OpenOptionsMenu:
        ui_->menuButton->animateClick();
        return true;
    case AltKeyEffect::Nothing:
        // The box would type the letter.
        return true;
    case AltKeyEffect::AsUsual:
        break;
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
}

void COrvelDlg::FocusExpressionBox() { ui_->expressionBox->setFocus(); }

void COrvelDlg::FocusControl(WindowControl control) {
    if (control == WindowControl::ExpressionBox) {
        FocusExpressionBox();
        return;
    }
    ControlWidget(control).setFocus();
}

QWidget& COrvelDlg::WidgetWithRole(ControlRole role) const {
    switch (role) {
    case ControlRole::ExpressionBox: return *ui_->expressionBox;
    case ControlRole::ResultBox: return *ui_->resultBox;
    case ControlRole::ResultButton: return *ui_->resultButton;
    case ControlRole::TopToggle: return *ui_->topToggle;
    default: break;
    }
    return *ui_->menuButton;
}

LayoutInputs COrvelDlg::LayoutInputsNow() const {
    LayoutInputs inputs = WindowLayoutInputs(*this);
    // Each box shows one whole line of its font.
    inputs.boxLineHeight = std::max(ui_->expressionBox->sizeHint().height(), ui_->resultBox->sizeHint().height());
    inputs.needs = {{ControlRole::MenuButton, ButtonTextWidth(*ui_->menuButton)},
                    {ControlRole::ResultButton, ButtonTextWidth(*ui_->resultButton)},
                    {ControlRole::ResultBox, ResultBoxWidth(*ui_->resultBox, logic_.translation())}};
    inputs.buttonMargin = ButtonMargin(*ui_->resultButton);
    return inputs;
}

void COrvelDlg::LayOutForm() {
    PlaceControls(*this, MainWindowForm(), LayOut(MainWindowForm(), LayoutInputsNow()),
                  [this](ControlRole role) -> QWidget& { return WidgetWithRole(role); });
}

QWidget& COrvelDlg::ControlWidget(WindowControl control) const {
    switch (control) {
    case WindowControl::ExpressionBox: return *ui_->expressionBox;
    case WindowControl::ResultBox: return *ui_->resultBox;
    case WindowControl::ResultButton: return *ui_->resultButton;
    case WindowControl::TopToggle: return *ui_->topToggle;
    case WindowControl::MenuButton: break;
    }
    return *ui_->menuButton;
}

void COrvelDlg::ShowResult(const ShownResult& result) {
    QLineEdit& box = *ui_->resultBox;
    const QString shown = QString::fromStdU16String(result.text);
    // Every outcome is spoken, also one that leaves the text as it was.
    const std::u16string selection = TranslatedWindowText(WindowTextKind::HintSelection).toStdU16String();
    announcer_.Announce(QString::fromStdU16String(SpokenResult(result, selection)));
    // An unchanged text keeps the box's selection and caret.
    if (box.text() == shown) return;
    box.setText(shown);
    // A new result reads from its start: a long number shows its sign and leading digits.
    box.setCursorPosition(0);
    ScrollCaretIntoView(box);
}

void COrvelDlg::PutOnClipboard(const std::u16string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdU16String(text));
}

void COrvelDlg::Beep() { services_.Beep(); }

void COrvelDlg::ShowErrorBox(const std::string& caption, const std::string& text) {
    services_.ShowErrorBox(this, QString::fromStdString(caption), QString::fromStdString(text));
}

Rect COrvelDlg::WindowRect() const { return ToRect(frameGeometry()); }

Rect COrvelDlg::DesktopRect() const { return ToRect(services_.DesktopRect()); }

std::vector<ScreenArea> COrvelDlg::ScreenAreas() const {
    std::vector<ScreenArea> areas;
    for (const ScreenGeometry& screen : services_.Screens()) {
        areas.push_back({ToRect(screen.bounds), ToRect(screen.available)});
    }
    return areas;
}

void COrvelDlg::PlaceWindow(Point position, bool onTop) {
    // At start the window is shown afterwards, by exec(); later it is shown already. A native
    // window made before it first shows is moved by its inside, which the frame will surround.
    QPoint place(position.x, position.y);
    if (testAttribute(Qt::WA_WState_Created) && !isVisible()) {
        place += (QPointF(startFrame_.left(), startFrame_.top()) / devicePixelRatioF()).toPoint();
    }
    if (CanPlaceWindows()) move(place);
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
    // The rows and the result box grow with the font, the window with them, never smaller than the
    // form; the window keeps its top-left corner.
    LayOutForm();
}

std::optional<FontDescription> COrvelDlg::ChooseFont(const FontDescription& current) {
    const std::optional<QFont> chosen = services_.ChooseFont(this, FontFromDescription(current));
    if (!chosen) return std::nullopt;
    return DescriptionOfFont(*chosen);
}

std::optional<std::string> COrvelDlg::OpenHelpPage() {
    const QUrl address = HelpPageAddress(logic().translation().language());
    if (services_.OpenAddress(address)) return std::nullopt;
    return address.toDisplayString(QUrl::PreferLocalFile).toStdString();
}

void COrvelDlg::ShowAboutBox() {
    CAboutDlg about(services_, this);
    about.exec();
}

}  // namespace orvel
