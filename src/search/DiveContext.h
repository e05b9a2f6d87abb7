// What a dive is given to run with: the stop request its loops look at and the options it
// reads. The front end owns both; nothing of it outlives the run.
#pragma once

class COptions;
class CStopToken;

struct DiveContext {
    CStopToken& stop;
    const COptions& options;
};
