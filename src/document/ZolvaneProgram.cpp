/*
 * Owns a run's long-lived objects from construction to the last write of the settings file. A dive
 * takes two steps: RequestDive picks the sink and prepares the search, then RunRequestedDive
 * carries it out once. Shutdown, which the destructor also calls, releases the objects by hand
 * because the order matters around the saving of the settings.
 */
#include "document/ZolvaneProgram.h"

#include "core/keyword/OuterExpr.h"
#include "document/MetaStrArray.h"
#include "document/TagDocument.h"
#include "files/archives/CArchiveManager.h"
#include "platform/ProfileFile.h"
#include "results/CFindList.h"
#include "search/CDive.h"
#include "search/DiveContext.h"
#include "search/DiveIdle.h"
#include "search/FindSpec.h"
#include "search/MatcherHolder.h"
#include "settings/Options.h"

CZolvaneProgram::CZolvaneProgram(const ProgramFiles& files)
    : profile_(CProfileFile::Open(files.settingsFile)) {
    options_ = std::make_unique<COptions>(profile_);
    // Installed before the rest is built, since the archiver test below asks ::Options() and not
    // options_.
    previousOptions_ = InstallOptions(options_.get());
    holder_ = std::make_unique<CMatcherHolder>();
    findSpec_ = std::make_unique<FindSpec>(profile_);
    compiler_ = std::make_unique<COuterExpr>();
    keywords_ = std::make_unique<CMetaStrArray>(files.metaStrFile);
    findSpec_->SetKeywordCompiler(*compiler_, *keywords_);
    archives_ = std::make_unique<CArchiveManager>(
        [](int type) { return ::Options().IsArchiverEnabled(type); });
    archives_->CreateArchivers(options_->strFTWorkPath);
    dive_ = std::make_unique<CDive>(*findSpec_, archives_.get());
    doc_ = std::make_unique<CZolvaneDoc>(*findSpec_);
    doc_->List().Create(memoryRows_);
    doc_->List().UseArchives(archives_.get());
}

CZolvaneProgram::~CZolvaneProgram() {
    Reason ignored;
    Shutdown(ignored);
}

void CZolvaneProgram::AttachRows(IListBox& rows) {
    doc_->List().Create(rows);
}

void CZolvaneProgram::DetachRows() {
    doc_->List().Create(memoryRows_);
}

void CZolvaneProgram::RequestDive(IResultSink* results) {
    CDive& dive = *dive_;
    if (results)
        dive.PointAt(*results);
    else
        dive.PointAt(doc_->List());
    // Resetting here, not when the dive starts, keeps a StopDive made between the request and the
    // idle step in force.
    diveStop_.Reset();
    diveRequested_ = true;
    dive.Prepare(findSpec_->preparedArea.path, findSpec_->preparedTypes.GetText(),
                 findSpec_->fSubDir != 0, findSpec_->fArc != 0);
}

DiveOutcome CZolvaneProgram::RunRequestedDive(IDiveObserver& observer) {
    if (!diveRequested_)
        return DiveOutcome{};
    // Cleared before the run, so a nested call from the observer starts no second dive and a new
    // request waits for the next idle step.
    diveRequested_ = false;
    DiveContext context{diveStop_, *options_, observer};
    return RunDive(*dive_, *holder_, compiler_.get(), context);
}

bool CZolvaneProgram::Shutdown(Reason& error, const std::function<void(CProfileFile&)>& writeLast) {
    if (shutDown_)
        return true;
    // A repeated call returns true even when the first one failed to write.
    shutDown_ = true;
    doc_.reset();
    // The dive's archive cursor goes with the dive, before the manager it reads.
    dive_.reset();
    archives_.reset();
    holder_.reset();
    bool written;
    {
        ProfileBatch batch(profile_);
        findSpec_.reset();
        options_->SaveProfile();
        if (writeLast)
            writeLast(profile_);
        written = batch.Commit();
    }
    if (!written)
        error = profile_.LastError();
    // The earlier record goes back in before this one is destroyed, so the installed pointer does
    // not dangle.
    InstallOptions(previousOptions_);
    options_.reset();
    compiler_.reset();
    keywords_.reset();
    return written;
}
