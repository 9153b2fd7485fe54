#include "ui/about_dlg.h"

#include <string>

#include "dialog/product.h"
#include "ui/user_language.h"
#include "ui/dialog_units.h"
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
    ui_->contactLink->setTarget(QUrl(QString::fromStdString(WebAddress(kContactFormSetting))),
                                TranslatedWindowText(WindowTextKind::ContactLinkTooltip));
    ui_->homeLink->setTarget(QUrl(QString::fromStdString(WebAddress(kHomePageSetting))),
                             TranslatedWindowText(WindowTextKind::HomeLinkTooltip));
    for (CLink* link : {ui_->contactLink, ui_->homeLink}) {
        connect(link, &CLink::activated, this, [this](const QUrl& target) { services_.OpenAddress(target); });
    }
}

CLink& CAboutDlg::contactLink() { return *ui_->contactLink; }

CLink& CAboutDlg::homeLink() { return *ui_->homeLink; }

}  // namespace orvel
