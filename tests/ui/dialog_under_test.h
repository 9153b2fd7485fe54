#pragma once
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "recording_services.h"
#include "ui/orvel_dlg.h"

namespace orvel {

// The calculator window with its state file at stateFile, started, shown and active, its
// platform services recorded.
class DialogUnderTest {
public:
    explicit DialogUnderTest(const QString& stateFile);

    // The window came up active.
    bool shown = false;

    RecordingServices services;
    COrvelDlg dialog;

    QLineEdit& expressionBox() const { return control<QLineEdit>("expressionBox"); }
    QLineEdit& resultBox() const { return control<QLineEdit>("resultBox"); }
    QPushButton& resultButton() const { return control<QPushButton>("resultButton"); }
    QPushButton& topToggle() const { return control<QPushButton>("topToggle"); }
    QPushButton& menuButton() const { return control<QPushButton>("menuButton"); }

    template <class Control = QWidget>
    Control& control(const QString& name) const {
        return *dialog.findChild<Control*>(name);
    }

    // Opens the options menu with the Menu button and picks the item with this label; an empty
    // label closes the menu without a choice.
    void ChooseFromMenu(const QString& label);
};

// Test cases that each start with a new folder for the state file and keep the help page copy
// out of the user's cache.
class StateFolderTest : public QObject {
    Q_OBJECT

protected:
    QString StateFile() const;

private slots:
    void initTestCase();
    void init();

private:
    std::unique_ptr<QTemporaryDir> folder_;
};

// Expressions whose hints together are every hint the result box shows for a typed expression.
extern const char* const kHintExpressions[9];

// Computes each of kHintExpressions in ui's window; the hints that box did not show whole (empty
// when it showed them all).
QStringList HintsCut(DialogUnderTest& ui);

// An icon's small picture, to tell the pins apart.
QImage IconImage(const QIcon& icon);

}  // namespace orvel
