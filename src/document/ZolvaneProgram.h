// The program object: the long-lived objects of one run, shared by the desktop program and
// the command line. They are built in the application's order (the Options record, the
// matcher holder, the find dialog's settings, the keyword compiler, the registered keywords,
// the archive manager with the work folder of the options, the dive object over the find
// settings and the archives, the document with its result list) and go in the order of the
// application's exit: the document, the archive manager (which removes the extraction
// folders), the dive, the matcher, the find settings, the Options record, the keyword compiler
// and the registered keywords (which write METASTR.INI). Everything written to the settings
// file at exit reaches it in one replacement of the file.
#pragma once

#include "platform/StopToken.h"
#include "results/HeadlessListBox.h"
#include "search/DiveEvents.h"

#include <functional>
#include <memory>
#include <string>

class CArchiveManager;
class CDive;
class CMatcherHolder;
class CMetaStrArray;
class COptions;
class COuterExpr;
class CProfileFile;
class CZolvaneDoc;
class FindSpec;
class IListBox;
class IResultSink;

// Where the run's settings live.
struct ProgramFiles {
    std::string settingsFile; // the settings file (zolvane.INI)
    std::string metaStrFile;  // the registered keywords (METASTR.INI)
};

class CZolvaneProgram {
public:
    explicit CZolvaneProgram(const ProgramFiles& files);
    ~CZolvaneProgram();
    CZolvaneProgram(const CZolvaneProgram&) = delete;
    CZolvaneProgram& operator=(const CZolvaneProgram&) = delete;

    CProfileFile& Profile() const { return profile_; }
    COptions& Options() const { return *options_; }
    CDive& Dive() const { return *dive_; }
    FindSpec& FindSettings() const { return *findSpec_; }
    COuterExpr& Compiler() const { return *compiler_; }
    CMetaStrArray& Keywords() const { return *keywords_; }
    CArchiveManager& Archives() const { return *archives_; }
    CZolvaneDoc& Document() const { return *doc_; }

    // Gives the document's result list the rows of a window; until then, and after the
    // window is gone (DetachRows), rows live in memory.
    void AttachRows(IListBox& rows);
    void DetachRows();

    // The dive command once the find settings are confirmed and prepared: the document's
    // result list (or `results`, a front end's sink in front of it) becomes the dive's, and
    // the dive is set up over the prepared area, types and switches, not stopped. The dive
    // itself runs at the next idle step.
    void RequestDive(IResultSink* results = nullptr);
    // The idle step: runs a requested dive to its end, telling `observer` what happens; a
    // dive not requested does not start.
    DiveOutcome RunRequestedDive(IDiveObserver& observer);
    // Asks the running (or requested) dive to stop at its next check.
    void StopDive() { diveStop_.Request(); }
    CStopToken& DiveStop() { return diveStop_; }

    // Ends the run as the application's exit does; `writeLast` adds the front end's own
    // settings (the desktop program's recent files) to the same write of the settings file.
    // False (with `error`) when the settings file could not be written. Later calls do
    // nothing.
    bool Shutdown(Reason& error, const std::function<void(CProfileFile&)>& writeLast = {});

private:
    CProfileFile& profile_;
    std::unique_ptr<COptions> options_;
    COptions* previousOptions_ = nullptr;
    std::unique_ptr<CMatcherHolder> holder_;
    std::unique_ptr<FindSpec> findSpec_;
    std::unique_ptr<COuterExpr> compiler_;
    std::unique_ptr<CMetaStrArray> keywords_;
    std::unique_ptr<CArchiveManager> archives_;
    std::unique_ptr<CDive> dive_;
    CStopToken diveStop_;
    bool diveRequested_ = false;
    HeadlessListBox memoryRows_;
    std::unique_ptr<CZolvaneDoc> doc_;
    bool shutDown_ = false;
};
