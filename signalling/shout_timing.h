// Millisecond clock and sleep of the streaming source client.
#pragma once

#include <cstdint>

// Milliseconds of a steady clock (it never jumps with the wall clock).
uint64_t timing_get_time();
// Sleeps for ms milliseconds, resuming after signals.
void timing_sleep(uint64_t ms);
