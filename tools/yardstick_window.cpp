// The yardsticks of the start-up benchmark: a Qt window of the menu's size
// and colour, empty, or with one line of text where the menu has its title.
//   viandoli_yardstick_window          "empty window"
//   viandoli_yardstick_window TEXT     "text window", TEXT in the title's place

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    QWidget window;
    window.setWindowTitle(arguments.size() > 1 ? QStringLiteral("text window")
                                               : QStringLiteral("empty window"));
    window.setFixedSize(792, 566); // 11880 x 8490 twips
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    window.setPalette(palette);
    if (arguments.size() > 1) {
        // The menu's title: Tahoma 48 points, bold and italic, centred in
        // 0, 2520, 11895 x 1215 twips.
        auto* title = new QLabel(arguments[1], &window);
        QFont font(QStringLiteral("Tahoma"));
        font.setPixelSize(64);
        font.setBold(true);
        font.setItalic(true);
        title->setFont(font);
        title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        title->setGeometry(0, 168, 793, 81);
    }
    window.show();
    return QApplication::exec();
}
