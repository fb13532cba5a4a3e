// The engine's public face: every operation forwards to the engine core.
#include "LiveLib.h"

#include <algorithm>

#include "Live2Lib.h"
#include "RateConv.h"

namespace {
const char kEngineVersion[] = "2.5.20";
}

// The core exists from here until the destructor, whatever Init and Exit do in between, so the
// forwarding methods below use it without a null check. What comes and goes is the receiver inside
// it: the audio calls test that pointer to tell a running engine from an idle one.
livelib::livelib()
{
    ConvertSRCTables();
    core = new live2lib();
}

// Runs the core's Exit even when the owner has already called it or never called Init, so that
// function has to stand both a repeated call and an engine without parts.
livelib::~livelib()
{
    core->Exit();
    delete core;
    core = nullptr;
}

int livelib::Init(initlive* setup) { return core->Init(setup); }
int livelib::ReInit() { return core->ReInit(); }
int livelib::RestartEncoder() { return core->RestartEncoder(); }
int livelib::RestartDecoder() { return core->RestartDecoder(); }

int livelib::Exit()
{
    // Takes down the parts but keeps the core object, so the same facade can be given a new Init.
    // The core reports no result, hence the constant 0.
    core->Exit();
    return 0;
}

// Without a receiver (before Init or after Exit) the audio path passes silence at once.
RecordBuffer* livelib::ASIOAudioIn(int* samples, int frames, bool sending, int withClip)
{
    if (core->receiver == nullptr) {
        // An empty tap, with 0 channels and 0 frames, so a recorder reading it takes nothing. The
        // record lives in the core: the caller gets a pointer that is never null, must not free
        // it, and finds it overwritten by a later call.
        core->recordBuffer = RecordBuffer{0, core->inputRecord, 0, 0};
        return &core->recordBuffer;
    }
    return core->ASIOAudioIn(samples, frames, sending, withClip);
}

int* livelib::ASIOAudioOut(int* samples, int frames)
{
    if (core->receiver == nullptr) {
        const initlive* s = core->setup;
        // The buffer's size follows from the set-up record alone, so without one nothing can be
        // written. With 512 frames and 2 output channels, 1024 samples are zeroed; widening to
        // size_t before multiplying keeps the product out of int range limits.
        if (samples != nullptr && frames > 0 && s != nullptr && s->outputChannels > 0)
            std::fill(samples, samples + size_t(frames) * size_t(s->outputChannels), 0);
        return core->outputRecord;
    }
    return core->ASIOAudioOut(samples, frames);
}

int livelib::ReceiveUDP(unsigned char* data, int length) { return core->ReceiveUDP(data, length); }

int livelib::ReceiveAudio(int* samples, int frames)
{
    if (core->receiver == nullptr)
        return 0;
    return core->ReceiveAudio(samples, frames);
}

int livelib::ReceiveUDPV(unsigned char* data, int length) { return core->ReceiveUDPV(data, length); }
int livelib::readDatagram(char*, int*, udphost*) { return 0; }
int livelib::GetCurrentJitterBuffer() { return core->GetCurrentJitterBuffer(); }
const char* livelib::version() { return kEngineVersion; }
int livelib::KeepAlive(int mode) { return core->KeepAlive(mode); }

void livelib::SetInputGain(double left, double right) { core->SetInputGain(left, right); }

void livelib::SetProcessing(InputEQ eq, double left, double right, OutputProcessing out)
{
    core->InitProcessing(eq, left, right, out);
}

void livelib::SetCUELevel(double db) { core->SetCUELevel(db); }
void livelib::SetReturnLevel(double left, double right) { core->SetReturnLevel(left, right); }
void livelib::SetRecordLevel(double left, double right) { core->SetRecordLevel(left, right); }
void livelib::SetPlayLevel(double left, double right, bool solo) { core->SetPlayLevel(left, right, solo); }
void livelib::SetTalkback(int state) { core->SetTalkback(state); }
void livelib::GetMicLevel(int* peaks, int* levels, int reader) { core->GetExtMicLevel(peaks, levels, reader); }
// The reader number is fixed at 0 here, so all callers of this method count as one reader, unlike
// those of GetMicLevel.
void livelib::GetNetLevel(int* peaks, int* levels) { core->GetExtUDPLevel(peaks, levels, 0); }

void livelib::GetConnectionQuality(ConnectionQuality* send, ConnectionQuality* receive)
{
    core->GetConnectionQuality(send, receive);
}

void livelib::StartDTMFTone(int key, int ms) { core->StartDTMFTone(key, ms); }
void livelib::setOption(LibOption option, int value) { core->setOption(option, value); }

void livelib::PlayInit(initplay play) { core->PlayInit(play); }
void livelib::SetClipLead(bool inputLeads) {
    core->SetClipLead(inputLeads);
}
initplay* livelib::PlayStatus() { return core->PlayStatus(); }
void livelib::PlayRun(bool run) { core->PlayRun(run); }
void livelib::PlayAddBuf(WavBuf* buffer) { core->PlayAddBuf(buffer); }
int livelib::PlayCheck(bool peek) { return core->PlayCheck(peek); }
liveplay* livelib::ReleasePlayer() {
    return core->ReleasePlayer();
}
bool livelib::AdoptPlayer(liveplay* player) {
    return core->AdoptPlayer(player);
}
bool livelib::PlayerReady() {
    // The order matters: PlayStatus is asked only once the set-up record and receiver are known to
    // exist.
    return core->CanPlay() && core->PlayStatus() != nullptr;
}

int livelib::Connect() { return core->ConnectOn(); }
void livelib::ConnectOff() { core->ConnectOff(); }
int livelib::Register() { return core->Register(); }
int livelib::GetStatus(char* name, char* text, char* user) { return core->GetStatus(name, text, user); }
int livelib::TakeCall() { return core->TakeCall(); }
void livelib::CallOff() { core->CallOff(); }
void livelib::CallDecline() { core->CallDecline(); }
void livelib::SetSubscriptionNames(char** names, char** second) { core->SetSubscriptionNames(names, second); }
// The destination texts in the records belong to the SIP agent; callers must not free them.
int livelib::getPresence(presence** records) { return core->getPresence(records); }
void livelib::setPresence(PresenceStatus state) { core->setPresence(state); }
