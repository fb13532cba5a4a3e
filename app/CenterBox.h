// CenterBox lives with the other shared window helpers; this header keeps its older include.
#pragma once

#include "uihelpers.h"
