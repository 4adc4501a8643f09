#!/usr/bin/env python3
"""Holds the arrow keys in turn in the X display's focused window, the way a player aims with the
keyboard: Left for a while, then Right, for the given number of seconds. Uses the X test extension
through ctypes, so nothing needs installing beyond the X libraries the game already loads.

    xkeys.py SECONDS [X Y]     (X Y: where to put the pointer first, so the window there has focus)
"""
import ctypes
import ctypes.util
import sys
import time


def main():
    seconds = float(sys.argv[1])
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    xtst = ctypes.cdll.LoadLibrary(ctypes.util.find_library("Xtst") or "libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("xkeys: cannot open the X display")
    if len(sys.argv) >= 4:
        xtst.XTestFakeMotionEvent(display, -1, int(sys.argv[2]), int(sys.argv[3]), 0)
    codes = [x11.XKeysymToKeycode(display, x11.XStringToKeysym(name)) for name in (b"Left", b"Right")]
    end = time.monotonic() + seconds
    turn = 0
    while time.monotonic() < end:
        code = codes[turn % 2]
        xtst.XTestFakeKeyEvent(display, code, 1, 0)
        x11.XFlush(display)
        time.sleep(min(0.8, max(0.0, end - time.monotonic())))
        xtst.XTestFakeKeyEvent(display, code, 0, 0)
        x11.XFlush(display)
        turn += 1


if __name__ == "__main__":
    main()
