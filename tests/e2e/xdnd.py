# SPDX-License-Identifier: MIT
"""Drops files on an X window as a file manager does, over the XDND protocol: xdotool can move
and click, but cannot drag data."""

import ctypes
import time
import urllib.parse

from x11 import CLIENT_MESSAGE, ClientMessage, library, send_client_message

SELECTION_REQUEST = 30
SELECTION_NOTIFY = 31


class SelectionRequest(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("owner", ctypes.c_ulong), ("requestor", ctypes.c_ulong),
                ("selection", ctypes.c_ulong), ("target", ctypes.c_ulong), ("property", ctypes.c_ulong),
                ("time", ctypes.c_ulong)]


class SelectionNotify(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("requestor", ctypes.c_ulong), ("selection", ctypes.c_ulong),
                ("target", ctypes.c_ulong), ("property", ctypes.c_ulong), ("time", ctypes.c_ulong)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", ClientMessage), ("request", SelectionRequest),
                ("notify", SelectionNotify), ("pad", ctypes.c_long * 24)]


def drop_files(display_name, target, paths, root_x, root_y, timeout=20):
    """Drags the files onto the window from a source window of our own and drops them at the point
    on the screen; returns True when the window accepted the drop and said it was finished."""
    x11 = library()
    display = x11.XOpenDisplay(display_name.encode())
    atom = lambda name: x11.XInternAtom(display, name.encode(), 0)  # noqa: E731
    source = x11.XCreateSimpleWindow(display, x11.XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)
    uri_list = atom("text/uri-list")
    selection = atom("XdndSelection")
    data = "".join("file://" + urllib.parse.quote(path) + "\r\n" for path in paths).encode()
    x11.XSetSelectionOwner(display, selection, source, 0)

    def send(name, *values):
        send_client_message(x11, display, target, atom(name), (source,) + values)

    def answer(request):
        x11.XChangeProperty(display, request.requestor, request.property, request.target, 8, 0, data, len(data))
        notify = Event()
        notify.notify.type = SELECTION_NOTIFY
        notify.notify.requestor = request.requestor
        notify.notify.selection = request.selection
        notify.notify.target = request.target
        notify.notify.property = request.property if request.target == uri_list else 0
        notify.notify.time = request.time
        x11.XSendEvent(display, request.requestor, 0, 0, ctypes.byref(notify))
        x11.XFlush(display)

    def wait_for(name):
        """Answers the target's requests for the data until it sends the message; its data or None."""
        wanted = atom(name)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if not x11.XPending(display):
                time.sleep(0.02)
                continue
            event = Event()
            x11.XNextEvent(display, ctypes.byref(event))
            if event.type == SELECTION_REQUEST:
                answer(event.request)
            elif event.type == CLIENT_MESSAGE and event.client.message_type == wanted:
                return list(event.client.data)
        return None

    try:
        send("XdndEnter", 5 << 24, uri_list, 0, 0)
        send("XdndPosition", 0, (root_x << 16) | root_y, 0, atom("XdndActionCopy"))
        status = wait_for("XdndStatus")
        if not status or not status[1] & 1:
            send("XdndLeave", 0)
            return False
        send("XdndDrop", 0, 0)
        finished = wait_for("XdndFinished")
        return finished is not None
    finally:
        x11.XDestroyWindow(display, source)
        x11.XCloseDisplay(display)
