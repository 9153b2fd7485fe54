#pragma once
#include <QObject>

class QLineEdit;

namespace orvel {

class ExpressionHistory;

// Up and Down in the expression box: the box shows the earlier or later entry of the history,
// the caret at its end. The box has no other use for these keys.
class HistoryKeys : public QObject {
    Q_OBJECT
public:
    // Watches box's keys; box owns the object.
    HistoryKeys(QLineEdit& box, ExpressionHistory& history);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit& box_;
    ExpressionHistory& history_;
};

}  // namespace orvel
