// The process has one MPEG Layer II encoder: its state lives at module level. Whoever encodes
// claims it first, so a render never encodes on the state of a live stream and never closes it.
// The live stream comes first: it takes the encoder even from a render in progress, which then
// fails with an error instead of encoding on the live stream's state.
#pragma once

class LayerIIOwner {
public:
    enum { kNobody = 0, kLive = 1, kRender = 2 };

    // Claims the encoder when nobody holds it (or `owner` already does).
    static bool Claim(int owner);
    // The live stream's claim: takes the encoder from anyone, and returns once a render that
    // was inside an encoder call has left it. Not for the audio thread (it may wait ~1 ms).
    static void TakeForLive();
    // A live release frees the encoder only when no other live encoder holds it.
    static void Release(int owner);
    static int Owner();

    // A render brackets every call into the encoder with these; Enter is false (and nothing
    // must be called) once the render no longer owns the encoder.
    static bool EnterRender();
    static void LeaveRender();
};
