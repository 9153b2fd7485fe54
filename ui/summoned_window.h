#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

#include "ui/single_instance.h"

namespace orvel {

class COrvelDlg;

// The running window as a later start finds it: it comes forward and active with the expression
// box's text selected, so that typing starts a new expression; an expression given with the start
// is computed as if typed and Enter pressed. While a box or menu of the window is open, that comes
// forward instead and the expression waits until it has closed: the window takes no input then.
class SummonedWindow : public QObject, public LaunchTarget {
    Q_OBJECT
public:
    explicit SummonedWindow(COrvelDlg& window);

    void Summon(const LaunchRequest& request) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The modal box open over the window, or null.
    QWidget* OpenBox() const;
    // Computes the waiting expression, or waits for the box or menu that is open to close.
    void ComputeWhenFree();

    COrvelDlg& window_;
    std::optional<QString> waitingExpression_;
    QPointer<QWidget> watchedBox_;
};

}  // namespace orvel
