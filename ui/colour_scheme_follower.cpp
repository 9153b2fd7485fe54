#include "ui/colour_scheme_follower.h"

#include <QApplication>
#include <QStyle>

#include "ui/dark_palette.h"

namespace orvel {

ColourSchemeFollower::ColourSchemeFollower(QDBusConnection bus, QObject* parent)
    : QObject(parent),
      portal_(std::move(bus)),
      platformStyle_(QApplication::style()->name()),
      platformDark_(IsDarkPalette(QApplication::palette())) {
    connect(&portal_, &AppearancePortal::answered, this, &ColourSchemeFollower::Apply);
}

void ColourSchemeFollower::Start() { portal_.Start(); }

void ColourSchemeFollower::Apply() {
    const ColourScheme scheme =
        ChooseColourScheme({portal_.preference(), portal_.highContrast(), platformDark_});
    if (scheme == scheme_) return;
    scheme_ = scheme;
    // The palette fits its style: dark colours are made for Fusion.
    const QString style = scheme == ColourScheme::Dark ? QStringLiteral("Fusion") : platformStyle_;
    if (QApplication::style()->name().compare(style, Qt::CaseInsensitive) != 0) QApplication::setStyle(style);
    // An empty palette sets no colour: the style's and the platform's stand again.
    QApplication::setPalette(scheme == ColourScheme::Dark ? DarkPalette() : QPalette());
}

}  // namespace orvel
