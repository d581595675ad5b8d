// The X server's connection, when the program runs on X11 (Qt's xcb platform), else null. Other
// platforms (offscreen among them) may offer Qt's X11 interface without an X connection.
#pragma once

#include <xcb/xcb.h>

xcb_connection_t* X11Connection();
