// What an FTP client tells about a running transfer. Called on the transfer's worker thread.
#pragma once

class CkFtp2Progress {
public:
    virtual ~CkFtp2Progress() = default;
    // Percent of the file sent; setting *abort ends the transfer.
    virtual void PercentDone(int pct, bool* abort) = 0;
    virtual void ProgressInfo(const char* name, const char* value) = 0;
};
