/*
 * Counts the holders of the one shared gate, ignoring surplus leaves.
 */
#include "importgate.h"

ImportGate* ImportGate::instance() {
    static ImportGate gate;
    return &gate;
}

void ImportGate::leave() {
    if (holders_ > 0 && --holders_ == 0) emit idle();
}
