// Viandoli: help the frog reach the pond and the bunny reach its fruit.

#include "app/desktop.h"
#include "app/menu.h"
#include "app/windows.h"
#include "forms/fonts.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (const QByteArray wrong = app::unreachableDesktop(argc, argv); !wrong.isEmpty()) {
        std::fprintf(stderr, "viandoli: %s\n", wrong.constData());
        return 1;
    }
    if (const QStringList missing = forms::missingFaceFiles(); !missing.isEmpty())
        std::fprintf(stderr,
                     "viandoli: missing %s (Debian package %s): captions are drawn in "
                     "DejaVu Sans and some do not fit their labels\n",
                     qPrintable(missing.join(QStringLiteral(", "))), forms::kFaceFilesPackage);
    app::goWithoutStartingASessionBus();

    QApplication application(argc, argv);
    app::letGoOfDesktop();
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
