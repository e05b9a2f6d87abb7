// The long-lived objects of the program, built and destroyed in the order the application
// uses: the Options record, the dive object, the matcher holder, the find dialog's settings
// (FindSpec), the keyword compiler, the registered keywords, the document with its result
// list, and last the archive manager with the work folder of the options. At the end the
// document goes first, then the archive manager (which removes the extraction folders), the
// dive, the matcher, the find settings (which write their section), the Options record
// (written first), the keyword compiler and the registered keywords (which write
// METASTR.INI).
#pragma once

#include "results/HeadlessListBox.h"

#include <memory>
#include <string>

class CArchiveManager;
class CDive;
class CMatcherHolder;
class CMetaStrArray;
class COptions;
class COuterExpr;
class CProfileFile;
class CSettingsPlace;
class CZolvaneDoc;
class FindSpec;

class CDiveSession {
public:
    explicit CDiveSession(const CSettingsPlace& place);
    ~CDiveSession();
    CDiveSession(const CDiveSession&) = delete;
    CDiveSession& operator=(const CDiveSession&) = delete;

    COptions& Options() const { return *options_; }
    CDive& Dive() const { return *dive_; }
    CMatcherHolder& Holder() const { return *holder_; }
    FindSpec& FindSettings() const { return *findSpec_; }
    COuterExpr& Compiler() const { return *compiler_; }
    CZolvaneDoc& Document() const { return *doc_; }

    // Ends the run as the application's exit does; false (with `error`) when the settings
    // file could not be written.
    bool Shutdown(std::string& error);

private:
    CProfileFile& profile_;
    std::unique_ptr<COptions> options_;
    COptions* previousOptions_ = nullptr;
    std::unique_ptr<CDive> dive_;
    std::unique_ptr<CMatcherHolder> holder_;
    std::unique_ptr<FindSpec> findSpec_;
    std::unique_ptr<COuterExpr> compiler_;
    std::unique_ptr<CMetaStrArray> keywords_;
    HeadlessListBox rows_;
    std::unique_ptr<CZolvaneDoc> doc_;
    std::unique_ptr<CArchiveManager> archives_;
    bool shutDown_ = false;
};
