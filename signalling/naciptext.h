// Small text helpers of the SIP agent: bounded copies, display names made safe for headers,
// and the agent's trace.
#pragma once

#include <cstddef>

// Copies src into dst when it fits (terminator included); otherwise dst becomes empty. A null
// src empties dst too.
void CopyText(char* dst, size_t size, const char* src);

// True when text may stand inside a SIP header: no control characters (CR, LF, NUL ...).
bool HeaderSafe(const char* text);

// Writes name as a quoted string ("...", with " and \ escaped) for From and Contact headers.
// A name with line breaks or other control characters is refused: out becomes empty.
void QuoteDisplayName(char* out, size_t size, const char* name);

// The name of a From display name as a person reads it: a quoted string loses its quotes and
// the backslashes of its quoted pairs (\" becomes "); a token name is kept. out becomes empty
// for a missing name, an empty quoted string or a name that does not fit.
void UnquoteDisplayName(char* out, size_t size, const char* display);

// The agent's trace: printed to stderr when VESK_SIP_TRACE is set, else dropped.
void NacipTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
