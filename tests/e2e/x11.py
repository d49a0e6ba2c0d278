# SPDX-License-Identifier: MIT
"""libX11 through ctypes, for what xdotool cannot do: send a window manager's messages, drag data,
and change the keyboard's map. Standard library only."""

import ctypes

CLIENT_MESSAGE = 33


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


# XSendEvent reads a whole XEvent, which is as large as the largest kind of event.
class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", ClientMessage), ("pad", ctypes.c_long * 24)]


def library():
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XCreateSimpleWindow.restype = ctypes.c_ulong
    x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
        [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                    ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
    x11.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
    x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
    x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                           ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x11


def send_client_message(x11, display, window, message_type, values):
    """Sends the window a message of that type with up to five values, as a window manager or a
    drag's source does."""
    event = Event()
    event.client.type = CLIENT_MESSAGE
    event.client.window = int(window)
    event.client.message_type = message_type
    event.client.format = 32
    for index, value in enumerate(values):
        event.client.data[index] = value
    x11.XSendEvent(display, int(window), 0, 0, ctypes.byref(event))
    x11.XFlush(display)


def keysym(character):
    """Latin-1 characters are their own keysyms; the rest of Unicode is offset by 0x1000000."""
    code = ord(character)
    return code if 0x20 <= code <= 0x7E or 0xA0 <= code <= 0xFF else 0x1000000 + code


def give_keys(display_name, text):
    """Binds each character of text that no key types to a free key, and leaves it bound. xdotool
    would bind such a character to a spare key only for the moment it types it; a program that,
    busy, reads the new map after xdotool has put the old one back gets a key that types nothing."""
    x11 = library()
    display = x11.XOpenDisplay(display_name.encode())
    try:
        low, high, per_key = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
        x11.XDisplayKeycodes(display, ctypes.byref(low), ctypes.byref(high))
        count = high.value - low.value + 1
        mapping = x11.XGetKeyboardMapping(display, low.value, count, ctypes.byref(per_key))
        keys = [[mapping[code * per_key.value + level] for level in range(per_key.value)] for code in range(count)]
        x11.XFree(mapping)
        missing = sorted({keysym(character) for character in text} - {symbol for key in keys for symbol in key})
        # Past the first free key, which xdotool keeps as its spare, and from the bottom: Wine takes
        # nothing from a key near the top of the range.
        free = [low.value + code for code, key in enumerate(keys) if not any(key)][1:]
        if len(missing) > len(free):
            raise AssertionError(f"the keyboard has no free key for all of {text!r}")
        for code, symbol in zip(free, missing):
            x11.XChangeKeyboardMapping(display, code, 1, (ctypes.c_ulong * 1)(symbol), 1)
        x11.XSync(display, 0)
    finally:
        x11.XCloseDisplay(display)
