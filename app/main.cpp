// Viandoli: help the frog reach the pond and the bunny reach its fruit.

#include "app/menu.h"
#include "app/windows.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Every pointer move counts: when the game falls behind, queued-up moves
    // must not merge into the last one, or a quick drag skips the cells in
    // between. Set once the application exists: the X11 platform switches
    // this merging on while the application is being built.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    // The game ends when no window is loaded after a handler, not when the
    // last window is hidden: a tour step unloads its window before showing
    // the next one.
    QApplication::setQuitOnLastWindowClosed(false);
    app::Windows windows;
    windows.menu().show();
    return QApplication::exec();
}
