/*
 * Fills a generated form with translated texts, sizes it to those texts and makes its links open
 * through PlatformServices. The constructor runs the steps in a fixed order, since measuring needs
 * the texts in place. WidgetWithRole ties layout roles to widgets, and both the measuring and the
 * placing go through it.
 */
#include "ui/about_dlg.h"

#include <QLabel>

#include <string>

#include "dialog/product.h"
#include "dialog/web_address.h"
#include "ui/user_language.h"
#include "ui/button_width.h"
#include "ui/form_placement.h"
#include "ui/icons.h"
#include "ui/link.h"
#include "ui/platform_services.h"
#include "ui_about_dlg.h"
#include "web_addresses.h"

namespace orvel {

CAboutDlg::CAboutDlg(PlatformServices& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      services_(services),
      ui_(std::make_unique<Ui::CAboutDlg>()) {
    // Creates the widgets, so it comes before any other use of ui_'s members.
    ui_->setupUi(this);
    setWindowTitle(TranslatedWindowText(WindowTextKind::AboutCaption));
    ui_->versionLabel->setText(
        QString::fromStdString(VersionLine(TranslatedWindowText(WindowTextKind::VersionLine).toStdString())));
    ui_->homeLink->setText(QString::fromUtf8(kHomePageSetting));
    LayOutForm();
    // Comes after LayOutForm because the pixmap is requested at the label's current size.
    ui_->iconLabel->setPixmap(LoadIcon(kApplicationIcon).pixmap(ui_->iconLabel->size()));
    SetUpLinks();
}

// Defined here because the header only forward-declares Ui::CAboutDlg, and unique_ptr needs the
// complete type to delete it.
CAboutDlg::~CAboutDlg() = default;

// Any role without a case, Notice among them, yields the notice label, so a new control needs its
// own case here.
QWidget& CAboutDlg::WidgetWithRole(ControlRole role) const {
    switch (role) {
    case ControlRole::ApplicationIcon: return *ui_->iconLabel;
    case ControlRole::VersionLine: return *ui_->versionLabel;
    case ControlRole::OkButton: return *ui_->okButton;
    case ControlRole::HomeLink: return *ui_->homeLink;
    case ControlRole::ContactLink: return *ui_->contactLink;
    case ControlRole::HomeLabel: return *ui_->homeLabel;
    case ControlRole::ContactLabel: return *ui_->contactLabel;
    default: break;
    }
    return *ui_->noticeLabel;
}

LayoutInputs CAboutDlg::LayoutInputsNow() const {
    LayoutInputs inputs = WindowLayoutInputs(*this);
    inputs.needs = {{ControlRole::OkButton, ButtonTextWidth(*ui_->okButton)}};
    for (ControlRole role : {ControlRole::VersionLine, ControlRole::HomeLink, ControlRole::ContactLink,
                             ControlRole::HomeLabel, ControlRole::ContactLabel, ControlRole::Notice}) {
        // The cast is unchecked: list only roles whose widget is a QLabel. The OK button is
        // measured separately above for that reason.
        inputs.needs.push_back({role, NeededWidth(static_cast<const QLabel&>(WidgetWithRole(role)))});
    }
    inputs.buttonMargin = ButtonMargin(*ui_->okButton);
    return inputs;
}

void CAboutDlg::LayOutForm() {
    PlaceControls(*this, AboutBoxForm(), LayOut(AboutBoxForm(), LayoutInputsNow()),
                  [this](ControlRole role) -> QWidget& { return WidgetWithRole(role); });
}

void CAboutDlg::SetUpLinks() {
    ui_->contactLink->setTarget(QUrl(QString::fromStdString(WebAddress(kContactFormSetting))),
                                TranslatedWindowText(WindowTextKind::ContactLinkTooltip));
    ui_->homeLink->setTarget(QUrl(QString::fromStdString(WebAddress(kHomePageSetting))),
                             TranslatedWindowText(WindowTextKind::HomeLinkTooltip));
    for (CLink* link : {ui_->contactLink, ui_->homeLink}) {
        // Passing this as context ends the connection with the dialog. services_ is a reference
        // used at each activation, so its object must outlive the box.
        connect(link, &CLink::activated, this, [this](const QUrl& target) { services_.OpenAddress(target); });
    }
}

CLink& CAboutDlg::contactLink() { return *ui_->contactLink; }

CLink& CAboutDlg::homeLink() { return *ui_->homeLink; }

}  // namespace orvel
