#pragma once
#include <QAccessibleWidget>

namespace orvel {

class CLink;

// What a screen reader sees of a link: a link named by its text, its tooltip as the description,
// and a press action that opens the target as a click does.
class LinkAccessibility : public QAccessibleWidget {
public:
    explicit LinkAccessibility(CLink* link);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    CLink* link() const;
};

// Lets screen readers see every CLink through LinkAccessibility; the first call does it.
void InstallLinkAccessibility();

}  // namespace orvel
