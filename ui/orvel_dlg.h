#pragma once
#include <QActionGroup>
#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QMenu>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

#include "state/state_file.h"
#include "state/window_state.h"
#include "ui/expression_history.h"

class QLineEdit;

namespace Ui {
class COrvelDlg;
}

namespace orvel {

class PlatformServices;

// The calculator window: expression box, result box, Result, the on-top toggle and Menu.
class COrvelDlg : public QDialog {
    Q_OBJECT
public:
    COrvelDlg(PlatformServices& services, StateFile stateFile);
    ~COrvelDlg() override;

    // Initialises the window, then runs it modally until it closes.
    int DoModal();

    bool OnInitDialog();
    void SetDefaultState();
    void ApplyWindowState();
    void OnResult();
    static void SelectHint(QLineEdit& expressionBox, std::ptrdiff_t start, std::ptrdiff_t end);
    void OnTopToggle();
    bool OnHelpInfo();
    void OnClose();

    // Options menu, fonts and help.
    void BuildOptionsMenu();
    void OnMenuButton();
    void OnCommand(int commandId);

    // A later start of the program: the caret in the expression box, its text selected; or a
    // given expression put there and computed, as if typed and Enter pressed.
    void SelectExpression();
    void ComputeExpression(const QString& expression);

    const WindowState& windowState() const { return windowState_; }
    const QMenu& optionsMenu() const { return optionsMenu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool PreTranslateMessage(QEvent* event);
    void UpdateData(bool saveAndValidate);
    Rect CaptureWindowRect() const;
    void PlaceWindow(Point position);
    // The pin of "<": its icon and its checked state.
    void ShowOnTopState();
    void SetBoxFont(const QFont& font);
    void OnFontCommand();
    // Marks the item of commandId in group and clears the others; no mark when none has it.
    static void MarkItem(QActionGroup& group, std::int64_t commandId);

    PlatformServices& services_;
    std::unique_ptr<Ui::COrvelDlg> ui_;
    QIcon appIcon_;
    QIcon onTopIcon_;
    QIcon notOnTopIcon_;
    QString expressionText_;
    QString resultText_;
    QFont boxFont_;
    QMenu optionsMenu_;
    QMenu roundMenu_;
    QMenu formatMenu_;
    QMenu anglesMenu_;
    QActionGroup roundGroup_;
    QActionGroup anglesGroup_;
    QActionGroup formatGroup_;
    StateFile stateFile_;
    WindowState windowState_;
    ExpressionHistory history_;
};

}  // namespace orvel
