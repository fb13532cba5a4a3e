// The streaming client: feeds an Icecast (protocol 0) or SHOUTcast (protocol 2) server with the
// encoded stream of a streaming station. The engine creates one per streaming set-up, starts it
// on connect, hands it every encoded frame (MPEG audio frames or ADTS frames) and stops it on
// disconnect. There is no receive path.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/core/LiveLib.h"
#include "shout.h"

class shoutlib {
public:
    explicit shoutlib(initlive* setup);
    ~shoutlib();
    shoutlib(const shoutlib&) = delete;
    shoutlib& operator=(const shoutlib&) = delete;

    // Connects (GUI thread, at most about 2 s): 0 connected; 1 set-up failed; -3 the connection
    // could not start; the connection's error minus 10 (-11 ... -19) when the server refused or
    // the connection failed; -19 also for a codec that is neither MPEG audio nor AAC; -1 when
    // the login was still pending after 40 polls.
    int ShoutStart();
    // Ends the stream and frees the connection; waits for a running send to leave first.
    void ShoutStop();
    // Hands one encoded frame to the server (encoder thread); never blocks. Frames that come
    // while not connected are dropped. A failure ends the stream and shows in ShoutStatus.
    void ShoutSend(unsigned char* data, int length);
    void SendShoutFile(unsigned char* data, unsigned int length);
    // Sets the stream title on the server (GUI thread).
    void ShoutSetTitle(char* title);
    // Diagnostic: streams the test file kTestFile from the working folder in real time.
    void ShoutSend();
    // For the owner's connection tick: 0 while streaming; 1 when not connected; a negative code
    // once the stream was lost: -14 socket error or closed by the server, -15 out of memory,
    // kLostBacklog when the server stopped taking data for longer than the backlog allows.
    int ShoutStatus();
    // The first line of the server's answer to the last login (GUI thread), cleaned for showing;
    // empty when no answer came. It outlives the stop that follows a refused login.
    const char* LoginAnswer() const { return answerText; }

    // Splits a server text into host and port: "[v6]:port", "host:port", "host" (port 8000).
    // Returns 0, or -1 for a port that is not a number from 1 to 65535.
    static int ParseServer(const char* text, std::string* host, int* port);
    // The connection format for an encoder type: 1 MPEG audio, 2 AAC in ADTS, -1 not streamable.
    static int StreamFormat(int encoderType);

    static const int kLostBacklog = -20;
    static constexpr int kBacklogSeconds = 4;
    static constexpr const char* kTestFile = "vesk-stream-test.mp2";
    // The stream's web address announced with the login.
    static constexpr const char* kStationUrl = "https://vesk-kordanel.example/";

private:
    int Configure(const std::string& host, int port, int format);
    void OnConnected();
    int SendGuarded(const unsigned char* data, size_t length, int* delayMs);
    void MarkLost(int code);

    std::atomic<unsigned char> connected;   // set once the server took the source
    shout_t* connection;
    shout_metadata_t* metadata;
    initlive setup;                        // private copy of the set-up record
    char serverText[256];
    char userText[256];
    char passwordText[256];
    char mountText[256];
    char descriptionText[256];
    char titleText[256];
    char answerText[SHOUT_RESPONSE_LINE_SIZE];
    std::atomic<int> sendersInside;        // sends running now; stopping waits for 0
    std::atomic<int> lostCode;             // why the stream ended, 0 while it stands
};
