// For fuzz targets that feed the SIP stack: one context for the process, started afresh every
// 256 inputs (transactions live half a minute, so a long run would otherwise pile them up).
#pragma once

#include "SipStack.h"

inline eXosip_t* RecycledSipContext() {
    static eXosip_t* ctx = eXosip_malloc();
    static unsigned runs = 0;
    if (runs++ % 256 == 0) eXosip_init(ctx);
    return ctx;
}
