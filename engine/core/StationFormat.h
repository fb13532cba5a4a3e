// The chosen station's own stream format, put back into the set-up record.
#pragma once

struct initlive;

// Writes the station's own stream format (codec, bitrate, channels, network rate, packet time,
// Opus CBR and jitter word) into the set-up record, as a fresh connect does, with the same
// lower bounds. A call that followed its caller leaves its format in the record; every new call
// starts from the station's. Without a station in the record nothing changes.
void TakeStationFormat(initlive* setup);
