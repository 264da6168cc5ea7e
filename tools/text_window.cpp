// The floor of the start-up benchmark: a Qt window of the menu's size and
// colour that shows one line of text, the menu's title where the menu has it.

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("text window"));
    window.setFixedSize(792, 566); // 11880 x 8490 twips
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    window.setPalette(palette);
    QLabel title(QStringLiteral("VIANDOLI"), &window);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(64); // 48 points at 96 dpi
    font.setBold(true);
    font.setItalic(true);
    title.setFont(font);
    title.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title.setGeometry(0, 168, 793, 81); // 0, 2520, 11895 x 1215 twips
    window.show();
    return QApplication::exec();
}
