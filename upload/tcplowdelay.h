// Qt's HTTP client leaves Nagle's algorithm on for its connections and writes a request's head
// and body separately, so a small body waits for the peer's delayed acknowledgement of the head
// (40 ms on Linux) before it leaves: for a service that takes a file in 16 KiB requests that is
// most of the time. Qt gives no access to those sockets, so this switches TCP_NODELAY on for the
// process's own connected TCP sockets to one peer port, found through /proc/self/fd.
#pragma once

#include <QtGlobal>

// Returns the number of sockets changed. Safe on any descriptor: others are left alone.
int SetLowDelayToPeerPort(quint16 port);
