// The vocabulary of codecs and protocols: encoder capability rows, the protocol list and the
// bitrates each encoder offers. Constant data; the functions only select from it.
#pragma once

#include "LiveLib.h"

// Room a caller of GetEncoderBitrates provides.
constexpr int kMaxEncoderBitrates = 14;

// The row of `encoderType` (0 to 33). `variant` is the set-up record's variantCode and does not
// change the answer. A type outside 0 to 33 gets an empty row marked "NI" (not offered).
const EncoderCapabilities* GetEncoderCapabilities(int encoderType, int variant);

// The protocol list, ended by an entry with code -1 and an empty name.
const ProtocolEntry* GetProtocols(int variant);

// Fills `list` with the offered bitrates in bit/s, ended by 0; returns the count before the 0.
int GetEncoderBitrates(int* list, int encoderType, int channels, int rate);

// The bit rate a station of this codec, channel count and rate gets when it should have one its
// codec offers: `bitrate` when the codec's list has it (or the codec has no list), else the
// middle of the list, as the station editor chooses.
int OfferedBitrate(int encoderType, int channels, int rate, int bitrate);

// True when this build has an encoder for `encoderType`. The AAC profiles other than AAC-LC
// (AAC-HE, AAC-HEv2, AAC-LD, AAC-ELD and their surround forms) have none: they can be received
// but not sent. Types without encoding ("Follow caller", "No encoding") count as available.
bool EncoderAvailable(int encoderType);

// Whether the capability row of `encoderType` offers `channels`, and `rate` (a rate below 1 is
// the codec's own and always offered); an empty list offers anything. The station set-up check
// and a call's choice among a far end's formats both ask these.
bool EncoderOffersChannels(int encoderType, int channels);
bool EncoderOffersRate(int encoderType, int rate);

// The codec a station or an upload gets where nothing names one: AAC-LC, the AAC profile this
// build encodes (AAC-HE, the usual choice, has no encoder here and every HE-AAC decoder plays
// LC), mono at 48000 Hz and a bit rate its mono list offers. The first start's office station,
// station links without a codec and the upload dialogs all start from this one record.
struct SendableCodec {
    int encoder;
    int bitrate;
    int channels;
    int sampleRate;
};
constexpr SendableCodec kDefaultSendCodec = {ENC_AAC_LC, 64000, 1, 48000};
