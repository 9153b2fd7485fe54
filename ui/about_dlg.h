#pragma once
#include <QDialog>

#include <memory>

namespace Ui {
class CAboutDlg;
}

namespace orvel {

class CLink;
class PlatformServices;

// The About box: icon, version line, notice, and links to the home page and the contact form.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    CAboutDlg(PlatformServices& services, QWidget* parent);
    ~CAboutDlg() override;

    CLink& contactLink();
    CLink& homeLink();

private:
    // Gives each link its address and tooltip; activating one opens its address.
    void SetUpLinks();

    PlatformServices& services_;
    std::unique_ptr<Ui::CAboutDlg> ui_;
};

}  // namespace orvel
