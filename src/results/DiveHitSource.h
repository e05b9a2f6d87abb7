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
    // Inside an archive the cursor describes the member: the folder of the archive, the
    // chain of names from the archive down to the member, and the chain of extracted copies.
    bool InArchive() const override;
    const CDString& BaseFolder() const override;
    const char* NameChain() const override;
    const char* FileChain() const override;
    CDocumentReader::LineInfo LineAt(int64_t pos) override;
    const BlockState& Block() const override;
    int64_t DocumentOffset(int64_t pos) const override;

private:
    CDive& dive_;
};
