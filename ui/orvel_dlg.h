#pragma once
#include <QDialog>
#include <QIcon>
#include <QList>
#include <QMargins>
#include <QMenu>
#include <QString>

#include <memory>
#include <utility>

#include "dialog/form_layout.h"
#include "dialog/window_logic.h"
#include "dialog/window_view.h"
#include "state/state_file.h"
#include "ui/result_announcer.h"

class QAction;

namespace Ui {
class COrvelDlg;
}

namespace orvel {

class PlatformServices;

// The calculator window in Qt: expression box, result box, Result, the on-top toggle and Menu.
// What the window does is its logic's; this class shows it and hands it the user's actions.
class COrvelDlg : public QDialog, private WindowView {
    Q_OBJECT
public:
    COrvelDlg(PlatformServices& services, StateFile stateFile);
    ~COrvelDlg() override;

    // Reads or sets the state and applies it. Once, before the window first shows.
    void Start();

    // The box or menu open over the window, running a loop of its own; null when none.
    QWidget* OpenBox() const;

    WindowLogic& logic() { return logic_; }
    const WindowLogic& logic() const { return logic_; }
    const QMenu& optionsMenu() const { return optionsMenu_; }
    // What the window measures for its layout now: its fonts, its texts, its style's margins.
    LayoutInputs LayoutInputsNow() const;
    QWidget& WidgetWithRole(ControlRole role) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The user's actions, each handed to the logic.
    void OnResultClicked();
    void OnTopToggled(bool checked);
    void OnMenuClicked();
    void OnHelpKey();
    void OnPasteIntoExpression();
    // Alt+M, also in a language whose label marks another letter.
    void AddMenuAccessKeys();
    // A key typed with Alt in a box; whether it is used up.
    bool OnAltKeyInBox(const QKeyEvent& key);
    QWidget& ControlWidget(WindowControl control) const;
    // Places the controls as the form's layout has them for the fonts and texts of now.
    void LayOutForm();
    void OnCopyFromResult();

    void BuildOptionsMenu();

    // WindowView.
    std::u16string ExpressionText() const override;
    void SetExpressionText(const std::u16string& text) override;
    void SelectExpressionRange(std::ptrdiff_t from, std::ptrdiff_t to) override;
    void FocusExpressionBox() override;
    void FocusControl(WindowControl control) override;
    void ShowResult(const ShownResult& result) override;
    void PutOnClipboard(const std::u16string& text) override;
    void Beep() override;
    void ShowErrorBox(const std::string& caption, const std::string& text) override;
    Rect WindowRect() const override;
    Rect DesktopRect() const override;
    std::vector<ScreenArea> ScreenAreas() const override;
    void PlaceWindow(Point position, bool onTop) override;
    void ShowOnTopState(bool onTop) override;
    std::optional<int> TrackOptionsMenu() override;
    void MarkMenuItem(int firstId, int lastId, long long commandId) override;
    void ShowMenuCheck(int commandId, bool checked) override;
    void SetBoxFont(const FontDescription& font) override;
    std::optional<FontDescription> ChooseFont(const FontDescription& current) override;
    std::optional<std::string> OpenHelpPage() override;
    void ShowAboutBox() override;
    bool ModalBoxOpen() const override { return OpenBox() != nullptr; }

    PlatformServices& services_;
    std::unique_ptr<Ui::COrvelDlg> ui_;
    QIcon appIcon_;
    QIcon onTopIcon_;
    QIcon notOnTopIcon_;
    QMenu optionsMenu_;
    QList<QAction*> radioItems_;
    QList<QAction*> checkItems_;
    // The frame expected around the window while Start places it, before it first shows.
    QMargins startFrame_;
    ResultAnnouncer announcer_{*this};
    WindowLogic logic_;
};

}  // namespace orvel
