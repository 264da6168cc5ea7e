#!/usr/bin/env python3
"""Prints the size and hot spot of the pointer's picture on the X display
$DISPLAY, as the X server shows it: "width height hot-x hot-y"."""
import ctypes
import sys


class CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong),
                ("pixels", ctypes.POINTER(ctypes.c_ulong))]


x11 = ctypes.CDLL("libX11.so.6")
xfixes = ctypes.CDLL("libXfixes.so.3")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
x11.XFree.argtypes = [ctypes.c_void_p]
xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("pointer_image.py: cannot open the display")
found = xfixes.XFixesGetCursorImage(display)
if not found:
    sys.exit("pointer_image.py: the X server shows no pointer")
image = found.contents
print(image.width, image.height, image.xhot, image.yhot)
x11.XFree(found)
x11.XCloseDisplay(display)
