#pragma once
// Bringing a window back to the child when the desktop has hidden it:
// minimised, rolled up to its title bar, kept below other windows, moved to
// another workspace, or dragged (part of it) off the screen. A window in
// plain sight is only raised and made active.
//
// A window partly off the screen is first moved the least that puts its
// whole frame on the screen's free area; the window manager leaves it there.
//
// Window managers answer alike to one thing only: a window withdrawn and
// mapped again is a new window to them, shown on the current workspace with
// none of the states it had. So a window hidden otherwise is hidden and
// shown again where it stood, in front and active, but only once the window
// manager has taken the withdrawal: one that sees the window mapped again
// before that may keep it withdrawn for good (IceWM does). Under X11 that is
// when it hands the window back to the screen's root or sets its WM_STATE
// to Withdrawn (or deletes it); a window it never managed comes back at
// once, and one it does not answer for after a second comes back all the
// same.
//
// A window rolled up or kept below is first asked out of those states, and
// withdrawn once out of them (or after a second): Xfwm ignores the
// withdrawal of a rolled-up window, and Fluxbox keeps a window below across
// it. Elsewhere than X11 a minimised window is hidden and shown in one go.

class QWidget;

namespace forms {

// Brings the shown top-level window back; nothing more while it is on its
// way back (hidden for a moment).
void bringBack(QWidget& window);
// The window is going for good: it does not come back.
void stopBringingBack(QWidget& window);

} // namespace forms
