// The dive object as the result list reads it while hits are added.
#pragma once

#include "results/HitSource.h"

class CDive;

class DiveHitSource : public IHitSource {
public:
    explicit DiveHitSource(CDive& dive) : dive_(dive) {}

    bool IsNewFolder() const override;
    void ClearNewFolder() override;
    const CDString& DocumentPath() const override;
    const FindRecord& FoundRecord() const override;
    // Members reach the results once the archive cursor reports them; until then every
    // document is a plain file.
    bool InArchive() const override { return false; }
    const CDString& BaseFolder() const override { return none_; }
    const char* NameChain() const override { return ""; }
    const char* FileChain() const override { return ""; }
    CDocumentReader::LineInfo LineAt(int64_t pos) override;
    const BlockState& Block() const override;

private:
    CDive& dive_;
    CDString none_;
};
