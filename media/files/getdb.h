// Level bytes of the peak envelope (0..255, linear) as tenths of a dB below full scale.
#pragma once

// Any int is accepted: values above 255 read as 255 and values below 0 as 0, so hostile level
// data cannot index outside the table.
int GetdB(int v);
