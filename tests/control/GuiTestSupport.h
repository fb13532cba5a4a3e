// For test programs that make widgets on the offscreen platform. Include in one source of the
// program only: it defines the program's leak-check suppressions.
#pragma once

#include <QApplication>

#include "ControlTestSupport.h"

// fontconfig keeps a cache it never frees (widgets that lay out text reach it), and the
// offscreen platform does not free its screen when an application object is destroyed.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libqoffscreen.so\n";
}

namespace vesktest {

inline QApplication* GuiApp()
{
    return QtAppOf<QApplication>();
}

}  // namespace vesktest
