#include <QAction>

#include "engine/settings.h"
#include "ui/about_dlg.h"
#include "ui/command_ids.h"
#include "ui/font_description.h"
#include "ui/orvel_dlg.h"
#include "ui/platform_services.h"
#include "ui/web_address.h"
#include "ui_orvel_dlg.h"

namespace orvel {

namespace {

QAction* AddItem(QMenu& menu, const QString& label, int commandId) {
    QAction* item = menu.addAction(label);
    item->setData(commandId);
    return item;
}

void AddRadioItem(QMenu& menu, QActionGroup& group, const QString& label, int commandId) {
    QAction* item = AddItem(menu, label, commandId);
    item->setCheckable(true);
    group.addAction(item);
}

}  // namespace

void COrvelDlg::BuildOptionsMenu() {
    anglesMenu_.setTitle(QStringLiteral("Angles"));
    AddRadioItem(anglesMenu_, anglesGroup_, QStringLiteral("Degrees"), kDegreesCommand);
    AddRadioItem(anglesMenu_, anglesGroup_, QStringLiteral("Radians"), kRadiansCommand);

    formatMenu_.setTitle(QStringLiteral("Format"));
    AddRadioItem(formatMenu_, formatGroup_, QStringLiteral("Decimal"), kDecimalCommand);
    AddRadioItem(formatMenu_, formatGroup_, QStringLiteral("Octal"), kOctalCommand);
    AddRadioItem(formatMenu_, formatGroup_, QStringLiteral("Hex"), kHexCommand);
    AddRadioItem(formatMenu_, formatGroup_, QStringLiteral("Exponent"), kExponentCommand);

    roundMenu_.setTitle(QStringLiteral("Round"));
    AddRadioItem(roundMenu_, roundGroup_, QStringLiteral("Auto"), kRoundAutoCommand);
    roundMenu_.addSeparator();
    for (int id = kRoundFirstDigitCommand; id <= kRoundLastDigitCommand; ++id) {
        AddRadioItem(roundMenu_, roundGroup_, QString::number(id - kRoundFirstDigitCommand), id);
    }

    optionsMenu_.addMenu(&roundMenu_);
    optionsMenu_.addMenu(&anglesMenu_);
    optionsMenu_.addMenu(&formatMenu_);
    AddItem(optionsMenu_, QStringLiteral("Font..."), kFontCommand);
    optionsMenu_.addSeparator();
    AddItem(optionsMenu_, QStringLiteral("Help Topics"), kHelpTopicsCommand);
    AddItem(optionsMenu_, QStringLiteral("About..."), kAboutCommand);
}

void COrvelDlg::MarkItem(QActionGroup& group, std::int64_t commandId) {
    for (QAction* item : group.actions()) item->setChecked(item->data().toInt() == commandId);
}

void COrvelDlg::OnMenuButton() {
    const QPoint bottomLeft = ui_->menuButton->mapToGlobal(QPoint(0, ui_->menuButton->height()));
    if (QAction* chosen = services_.TrackPopupMenu(optionsMenu_, bottomLeft)) OnCommand(chosen->data().toInt());
}

void COrvelDlg::OnCommand(int commandId) {
    if (commandId >= kRoundAutoCommand && commandId <= kRoundLastDigitCommand) {
        MarkItem(roundGroup_, commandId);
        calcSettings.roundingDigits = commandId - kRoundFirstDigitCommand;
        OnResult();
    } else if (commandId == kDegreesCommand || commandId == kRadiansCommand) {
        MarkItem(anglesGroup_, commandId);
        calcSettings.degrees = commandId == kDegreesCommand;
        OnResult();
    } else if (commandId >= kDecimalCommand && commandId <= kExponentCommand) {
        MarkItem(formatGroup_, commandId);
        calcSettings.numberFormat = commandId - kDecimalCommand;
        OnResult();
    } else if (commandId == kFontCommand) {
        OnFontCommand();
    } else if (commandId == kHelpTopicsCommand) {
        services_.OpenAddress(HelpPageAddress());
    } else if (commandId == kAboutCommand) {
        CAboutDlg about(services_, this);
        about.exec();
    }
}

void COrvelDlg::OnFontCommand() {
    const std::optional<QFont> chosen = services_.ChooseFont(this, boxFont_);
    if (!chosen) return;
    windowState_.font = DescriptionOfFont(*chosen);
    boxFont_ = FontFromDescription(windowState_.font);
    SetBoxFont(boxFont_);
}

}  // namespace orvel
