// Fake key presses through the X server (XTest, what xdotool uses), kept apart from Qt's
// headers, which clash with Xlib's macros.
#pragma once

struct XTestKeys;

// Null without a display.
XTestKeys* OpenXTestKeys();
// Presses or releases the key of a keysym name ("Up") and flushes the request to the server.
void SendXTestKey(XTestKeys* keys, const char* keysym, bool press);
void CloseXTestKeys(XTestKeys* keys);
