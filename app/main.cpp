// Viandoli: help the frog reach the pond and the bunny reach its fruit.

#include "app/menu.h"
#include "app/windows.h"
#include "forms/fonts.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

namespace {

// Whether Qt has a desktop to show windows on: one named in the environment,
// or a platform chosen on purpose. Without one Qt aborts with advice to
// reinstall, which is not what is wrong.
bool haveDesktop(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[]) {
    if (!haveDesktop(argc, argv)) {
        std::fputs("viandoli: needs a graphical desktop to show its windows "
                   "(neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
                   stderr);
        return 1;
    }
    if (const QStringList missing = forms::missingFaceFiles(); !missing.isEmpty())
        std::fprintf(stderr,
                     "viandoli: missing %s (Debian package %s): captions are drawn in "
                     "DejaVu Sans and some do not fit their labels\n",
                     qPrintable(missing.join(QStringLiteral(", "))), forms::kFaceFilesPackage);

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
