// The archiver's progress step, run between the blocks of an extraction: the front end
// handles one queued message. An Esc key press stops the extraction (and the archive cursor
// then the dive); a close request is dropped; anything else is dispatched.
#pragma once

// True when the extraction must stop.
bool ArchiverProgressStep();

// On a thread that reads members ahead of the dive the steps are counted instead, for the
// life of the scope, and never stop anything: the dive takes them when it gets to the member.
class CCountedProgress {
public:
    CCountedProgress();
    ~CCountedProgress();
    CCountedProgress(const CCountedProgress&) = delete;
    CCountedProgress& operator=(const CCountedProgress&) = delete;

    int Steps() const { return steps_; }

private:
    int steps_ = 0;
    int* previous_;
};
