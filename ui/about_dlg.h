#pragma once
#include <QDialog>

#include <memory>

#include "dialog/form_layout.h"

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
    // What the box measures for its layout: its font, its texts, its style's margins.
    LayoutInputs LayoutInputsNow() const;
    QWidget& WidgetWithRole(ControlRole role) const;

private:
    // Places the controls as the form's layout has them for the texts of the language.
    void LayOutForm();
    // Gives each link its address and tooltip; activating one opens its address.
    void SetUpLinks();

    PlatformServices& services_;
    std::unique_ptr<Ui::CAboutDlg> ui_;
};

}  // namespace orvel
