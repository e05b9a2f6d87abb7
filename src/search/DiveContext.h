// What a dive is given to run with: the stop request its loops look at, the options it
// reads and the observer of its events. The front end owns them; nothing of it outlives the
// run.
#pragma once

class COptions;
class CStopToken;
class IDiveObserver;

struct DiveContext {
    CStopToken& stop;
    const COptions& options;
    IDiveObserver& observer;
};
