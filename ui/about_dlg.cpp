#include "ui/about_dlg.h"

#include <string>

#include "dialog/product.h"
#include "dialog/web_address.h"
#include "ui/user_language.h"
#include "ui/dialog_units.h"
#include "ui/icons.h"
#include "ui/link.h"
#include "ui_about_dlg.h"
#include "web_addresses.h"

namespace orvel {

CAboutDlg::CAboutDlg(PlatformServices& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      services_(services),
      ui_(std::make_unique<Ui::CAboutDlg>()) {
    ui_->setupUi(this);
    LayOutInDialogUnits(*this);
    ui_->iconLabel->setPixmap(LoadIcon(kApplicationIcon).pixmap(ui_->iconLabel->size()));
    setWindowTitle(TranslatedWindowText(WindowTextKind::AboutCaption));
    ui_->versionLabel->setText(QString::fromStdString(VersionLine()));
    ui_->homeLink->setText(QString::fromUtf8(kHomePageSetting));
    SetUpLinks();
}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::SetUpLinks() {
    ui_->contactLink->PreSubclassWindow(services_);
    ui_->homeLink->PreSubclassWindow(services_);
    CLink& contact = *ui_->contactLink;
    contact.tooltipOn = 1;
    contact.tooltipText = TranslatedWindowText(WindowTextKind::ContactLinkTooltip);
    contact.RegisterTooltip();
    contact.target = QString::fromStdString(WebAddress(kContactFormSetting));
    CLink& home = *ui_->homeLink;
    home.tooltipOn = 1;
    home.tooltipText = TranslatedWindowText(WindowTextKind::HomeLinkTooltip);
    home.RegisterTooltip();
    home.target = QString::fromStdString(WebAddress(kHomePageSetting));
}

CLink& CAboutDlg::contactLink() { return *ui_->contactLink; }

CLink& CAboutDlg::homeLink() { return *ui_->homeLink; }

}  // namespace orvel
