#pragma once
#include <QDBusConnection>
#include <QObject>
#include <QString>

#include "dialog/colour_scheme.h"
#include "ui/appearance_portal.h"

namespace orvel {

// Gives the application the colours the desktop asks for (dialog/colour_scheme.h): dark, the
// Fusion style with the window's dark palette; otherwise the style and palette Qt chose at start.
// Fusion, in either, draws its lines and marks so that they are seen (part_contrast_style.h).
// Made once the application exists, before any window; lives as long as the windows.
class ColourSchemeFollower : public QObject {
    Q_OBJECT
public:
    explicit ColourSchemeFollower(QDBusConnection bus, QObject* parent = nullptr);

    // Asks the desktop; the window shows meanwhile, with Qt's own colours until the answer comes.
    void Start();

    ColourScheme scheme() const { return scheme_; }
    const AppearancePortal& portal() const { return portal_; }

private:
    void Apply();

    AppearancePortal portal_;
    // What Qt chose from the platform before anything changed it.
    QString platformStyle_;
    bool platformDark_ = false;
    ColourScheme scheme_ = ColourScheme::Platform;
};

}  // namespace orvel
