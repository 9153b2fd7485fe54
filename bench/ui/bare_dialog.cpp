// The yardstick: a bare Qt dialog of the calculator's size with two line edits and three buttons.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare"));
    dialog.setFixedSize(439, 71);
    QLineEdit expression(&dialog);
    expression.setGeometry(56, 5, 371, 26);
    QLineEdit result(&dialog);
    result.setGeometry(56, 38, 299, 26);
    QPushButton first(QStringLiteral("Result"), &dialog);
    first.setGeometry(364, 38, 63, 26);
    QPushButton second(QStringLiteral("<"), &dialog);
    second.setGeometry(12, 5, 35, 26);
    QPushButton third(QStringLiteral("Menu"), &dialog);
    third.setGeometry(12, 38, 35, 26);
    return dialog.exec();
}
