#pragma once
#include <QObject>
#include <QPointer>

#include "ui/single_instance.h"

namespace orvel {

class COrvelDlg;

// The running window's side of a later start: it brings the window forward and active on the
// launcher's leave (or the box or menu open over it, which the window's logic then waits for) and
// hands the request to the logic (WindowLogic::OnSummon).
class SummonedWindow : public QObject, public LaunchTarget {
    Q_OBJECT
public:
    explicit SummonedWindow(COrvelDlg& window);

    void Summon(const LaunchRequest& request) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Tells the logic once the open box or menu has closed.
    void WatchOpenBox();

    COrvelDlg& window_;
    QPointer<QWidget> watchedBox_;
};

}  // namespace orvel
