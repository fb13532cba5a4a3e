// Keyboard command numbers handed from the key lookup to the player, the editor and the live
// screen.
#pragma once

using KeyCmd = int;

namespace KeyCmds {
enum : int {
    None = 0,
    Play = 1,
    PlayPause = 2,
    PlayStop = 3,
    Stop = 4,
    Mic = 5,
    Connect = 6,
    Record = 7,
    MicVolumeUp = 8,
    MicVolumeDown = 9,
    HPVolumeUp = 10,
    HPVolumeDown = 11,
    PlayVolumeUp = 12,
    PlayVolumeDown = 13,
    Previous = 14,
    Next = 15,
    RecordingsList = 16,
    Ignore = 17,
};
}
