/*
 * Builds the long-lived objects of one run, wires them together and takes them down in a fixed
 * order. The Options record is installed globally before the other objects are made, and the
 * previous one is put back at the end. Shutdown does the teardown once; the destructor falls back
 * on it and drops the error text.
 */
#include "cli/DiveSession.h"

#include "cli/SettingsPlace.h"
#include "core/OuterExpr.h"
#include "files/CArchiveManager.h"
#include "platform/ProfileFile.h"
#include "results/CFindList.h"
#include "search/CDive.h"
#include "search/FindSpec.h"
#include "search/MatcherHolder.h"
#include "store/MetaStrArray.h"
#include "store/Options.h"
#include "store/TagDocument.h"

CDiveSession::CDiveSession(const CSettingsPlace& place) : profile_(CProfileFile::Open(place.SettingsFile())) {
    options_ = std::make_unique<COptions>(profile_);
    previousOptions_ = InstallOptions(options_.get());
    dive_ = std::make_unique<CDive>();
    holder_ = std::make_unique<CMatcherHolder>();
    findSpec_ = std::make_unique<FindSpec>(profile_);
    compiler_ = std::make_unique<COuterExpr>();
    keywords_ = std::make_unique<CMetaStrArray>(place.MetaStrFile());
    findSpec_->SetKeywordCompiler(*compiler_, *keywords_);
    doc_ = std::make_unique<CZolvaneDoc>(*findSpec_);
    doc_->List().Create(rows_);
    dive_->findSpec = findSpec_.get();
    // The leading :: picks the global accessor over the member of the same name, so the lambda
    // needs no capture.
    archives_ = std::make_unique<CArchiveManager>([](int type) { return ::Options().IsArchiverEnabled(type); });
    archives_->CreateArchivers(options_->strFTWorkPath);
    dive_->UseArchives(*archives_);
}

CDiveSession::~CDiveSession() {
    std::string ignored;
    Shutdown(ignored);
}

bool CDiveSession::Shutdown(std::string& error) {
    // A repeated call returns true whatever the first one returned, so the first result is the one
    // to keep.
    if (shutDown_)
        return true;
    shutDown_ = true;
    doc_.reset();
    archives_.reset();
    dive_.reset();
    holder_.reset();
    bool written;
    {
        // Everything written at exit reaches the settings file in one replacement of it.
        ProfileBatch batch(profile_);
        findSpec_.reset();
        options_->SaveProfile();
        written = batch.Commit();
    }
    if (!written)
        error = "cannot write the settings file " + profile_.GetPath() + ": " + profile_.LastError();
    // Put back before the record is destroyed, so that the installed pointer does not outlive its
    // object.
    InstallOptions(previousOptions_);
    options_.reset();
    compiler_.reset();
    keywords_.reset();
    return written;
}
