#pragma once
// The desktop the game is started on, looked at before Qt starts: Qt aborts
// with advice to reinstall when it reaches no desktop, which is not what is
// wrong.

#include <QByteArray>

namespace app {

// What is wrong with the desktop named by the environment and the command
// line (-display, -platform), as the one line the game says before it ends;
// empty when Qt can show windows there, or is to judge for itself (a
// platform chosen on purpose). An X server found there is held until
// letGoOfDesktop(), once Qt has its own connection.
QByteArray unreachableDesktop(int argc, char* argv[]);
void letGoOfDesktop();

// Qt's accessibility bridge asks for the session bus as the first window
// shows. With no bus named in the environment and none of the user's in
// XDG_RUNTIME_DIR, as in a `su` or `runuser` session, libdbus would start one
// through dbus-launch: a bus and its daemon that outlive the game. The game
// goes without (screen readers then do not see it).
void goWithoutStartingASessionBus();

} // namespace app
