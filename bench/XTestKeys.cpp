#include "XTestKeys.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

struct XTestKeys {
    Display* display;
};

XTestKeys* OpenXTestKeys() {
    Display* display = XOpenDisplay(nullptr);
    return display != nullptr ? new XTestKeys{display} : nullptr;
}

void SendXTestKey(XTestKeys* keys, const char* keysym, bool press) {
    if (keys == nullptr) return;
    const KeyCode code = XKeysymToKeycode(keys->display, XStringToKeysym(keysym));
    XTestFakeKeyEvent(keys->display, code, press ? True : False, 0);
    XFlush(keys->display);
}

void CloseXTestKeys(XTestKeys* keys) {
    if (keys == nullptr) return;
    XCloseDisplay(keys->display);
    delete keys;
}
