// The yardstick for the start-up benchmark: an empty Qt window of the menu's size.

#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("empty window"));
    window.setFixedSize(792, 566); // 11880 x 8490 twips
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
    window.setPalette(palette);
    window.show();
    return QApplication::exec();
}
