#pragma once
// Bringing a window back to the child, however the window manager hid it:
// minimised, covered, rolled up to its title bar, kept below other windows
// or moved to another workspace. Window managers answer alike to one thing
// only: a window withdrawn and mapped again is a new window to them, shown
// on the current workspace with none of the states it had.
//
// So the window is hidden and shown again where it stood, in front and
// active, but only once the window manager has taken the withdrawal: one
// that sees the window mapped again before that may keep it withdrawn for
// good (IceWM does). Under X11 that is when it sets the window's WM_STATE
// to Withdrawn or deletes it; a window it never managed comes back at once,
// and one it does not answer for after a second comes back all the same. A
// window rolled up is first asked to unroll, and withdrawn once unrolled (or
// after a second): Xfwm ignores the withdrawal of a rolled-up window.
// Elsewhere the window is hidden and shown in one go.

class QWidget;

namespace forms {

// Brings the shown top-level window back; nothing more while it is on its
// way back (hidden for a moment).
void bringBack(QWidget& window);
// The window is going for good: it does not come back.
void stopBringingBack(QWidget& window);

} // namespace forms
