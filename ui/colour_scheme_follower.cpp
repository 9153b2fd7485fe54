#include "ui/colour_scheme_follower.h"

#include <QApplication>
#include <QStyle>

#include "ui/dark_palette.h"
#include "ui/part_contrast_style.h"

namespace orvel {

ColourSchemeFollower::ColourSchemeFollower(QDBusConnection bus, QObject* parent)
    : QObject(parent),
      portal_(std::move(bus)),
      platformStyle_(DrawingStyleName(QApplication::style())),
      platformDark_(IsDarkPalette(QApplication::palette())) {
    connect(&portal_, &AppearancePortal::answered, this, &ColourSchemeFollower::Apply);
    // Qt's own choice too, with Fusion's faint lines made plain, until the desktop answers.
    SetApplicationStyle(platformStyle_);
}

void ColourSchemeFollower::Start() { portal_.Start(); }

void ColourSchemeFollower::Apply() {
    const ColourScheme scheme =
        ChooseColourScheme({portal_.preference(), portal_.highContrast(), platformDark_});
    if (scheme == scheme_) return;
    scheme_ = scheme;
    // The palette fits its style: dark colours are made for Fusion.
    SetApplicationStyle(scheme == ColourScheme::Dark ? QStringLiteral("Fusion") : platformStyle_);
    // An empty palette sets no colour: the style's and the platform's stand again.
    QApplication::setPalette(scheme == ColourScheme::Dark ? DarkPalette() : QPalette());
}

}  // namespace orvel
