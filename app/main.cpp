// Viandoli: help the frog reach the pond and the bunny reach its fruit.

#include "app/menu.h"
#include "app/windows.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Every pointer move counts: a quick drag must not skip the cells that
    // queued-up moves would have reported.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QApplication application(argc, argv);
    // The game ends when no window is loaded after a handler, not when the
    // last window is hidden: a tour step unloads its window before showing
    // the next one.
    QApplication::setQuitOnLastWindowClosed(false);
    app::Windows windows;
    windows.menu().show();
    return QApplication::exec();
}
