/*
 * Makes a text known to assistive tools by building a notification with a label beneath it and
 * sending a show event. Announce stores the text and queues ShowPending, which removes the
 * previous pair and registers a new one. Qt's accessibility registry then holds the nodes, and
 * RemoveShown deletes them by id.
 */
#include "ui/result_announcer.h"

#include <QAccessibleInterface>
#include <QApplication>
#include <QWidget>

namespace orvel {

namespace {

// An accessible object of no widget, with at most one child.
class Node : public QAccessibleInterface {
public:
    Node(QAccessible::Role role, const QString& name, QAccessibleInterface* parent)
        : role_(role), name_(name), parent_(parent) {}

    // The label needs its parent at construction, so the notification learns of its child
    // afterwards.
    void SetChild(QAccessibleInterface* child) { child_ = child; }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? child_ : nullptr; }
    int childCount() const override { return child_ ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Without the null check, a null argument would match a node that has no child.
        return child && child == child_ ? 0 : -1;
    }
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? name_ : QString(); }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override { return {}; }

private:
    QAccessible::Role role_;
    QString name_;
    QAccessibleInterface* parent_;
    QAccessibleInterface* child_ = nullptr;
};

}  // namespace

ResultAnnouncer::~ResultAnnouncer() { RemoveShown(); }

void ResultAnnouncer::Announce(const QString& spoken) {
    if (!QAccessible::isActive()) return;
    pending_ = spoken;
    // A call is already queued and will read pending_ when it runs: "1" then "2" within one event
    // shows only "2".
    if (posted_) return;
    posted_ = true;
    // The window is the call's context, so Qt drops the call if the window is destroyed first.
    QMetaObject::invokeMethod(&window_, [this] { ShowPending(); }, Qt::QueuedConnection);
}

void ResultAnnouncer::ShowPending() {
    posted_ = false;
    RemoveShown();
    // Beside the window rather than in it: a screen reader would name the window before every
    // notification of it.
    auto* notification = new Node(QAccessible::Notification, QString(), QAccessible::queryAccessibleInterface(qApp));
    auto* label = new Node(QAccessible::StaticText, pending_, notification);
    notification->SetChild(label);
    notification_ = QAccessible::registerAccessibleInterface(notification);
    label_ = QAccessible::registerAccessibleInterface(label);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void ResultAnnouncer::RemoveShown() {
    // The label goes first because it points to the notification as its parent. An id of 0 means
    // nothing is registered, so repeated calls do no harm.
    for (QAccessible::Id* id : {&label_, &notification_}) {
        if (*id != 0) QAccessible::deleteAccessibleInterface(*id);
        *id = 0;
    }
}

}  // namespace orvel
