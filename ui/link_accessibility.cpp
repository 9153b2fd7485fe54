/*
 * Makes links known to Qt's accessibility layer. CLink's constructor installs the factory, Qt then
 * calls it for an object's interface, and that interface reads from and acts on the link itself.
 */
#include "ui/link_accessibility.h"

#include "ui/link.h"

namespace orvel {

namespace {

QAccessibleInterface* LinkAccessibilityFor(const QString& className, QObject* object) {
    // Null leaves every other class to Qt's remaining factories.
    if (className != QLatin1String(CLink::staticMetaObject.className())) return nullptr;
    return new LinkAccessibility(static_cast<CLink*>(object));
}

}  // namespace

void InstallLinkAccessibility() {
    // A static is initialised once, so however many links are built, the factory is installed a
    // single time.
    static const bool installed = (QAccessible::installFactory(&LinkAccessibilityFor), true);
    (void)installed;
}

LinkAccessibility::LinkAccessibility(CLink* link) : QAccessibleWidget(link, QAccessible::Link) {}

// A name set with setAccessibleName wins over the label's text.
QString LinkAccessibility::text(QAccessible::Text kind) const {
    // The description is the tooltip, as for any widget.
    if (kind == QAccessible::Name && link()->accessibleName().isEmpty()) return link()->text();
    return QAccessibleWidget::text(kind);
}

QAccessible::State LinkAccessibility::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    return state;
}

QStringList LinkAccessibility::actionNames() const { return {pressAction()}; }

void LinkAccessibility::doAction(const QString& actionName) {
    if (actionName == pressAction()) link()->activate();
}

// The cast holds because the constructor accepts only a CLink.
CLink* LinkAccessibility::link() const { return static_cast<CLink*>(widget()); }

}  // namespace orvel
