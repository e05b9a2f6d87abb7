// Feeds arbitrary bytes to the tag file loader. A file either loads or fails with an
// archive, memory or string exception; a failure leaves either the results shown before
// (a refused version) or an empty result set, and nothing may crash, leak or allocate far
// beyond the input's size. What loads must store and load again.
#include "core/text/CDStream.h"
#include "document/TagDocument.h"
#include "platform/CDException.h"
#include "platform/ProfileFile.h"
#include "results/CFindList.h"
#include "search/FindSpec.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace {

// A profile without a file: the find settings read defaults and are never written.
struct Loader {
    Loader() : findSpec(CProfileFile::Open("")), doc(findSpec) {}
    FindSpec findSpec;
    CZolvaneDoc doc;
};

Loader& TheLoader() {
    static Loader* loader = new Loader; // lives for the whole run, like the application's
    return *loader;
}

void Require(bool condition) {
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Loader& loader = TheLoader();
    CFindList& list = loader.doc.List();
    list.ResetResults();
    std::vector<unsigned char> bytes(data, data + size);
    bool versionRefused = size >= 2 && (data[0] | data[1] << 8) < CZolvaneDoc::kOldestTagVersion;
    versionRefused |= size >= 2 && (data[0] | data[1] << 8) > CZolvaneDoc::kTagVersion;
    try {
        CDStream ar(bytes, CDStream::load);
        loader.doc.Serialize(ar);
    } catch (const CDException&) {
        Require(list.Array().GetSize() == 0 || versionRefused);
        Require(list.ListBox().GetCount() == 0);
        return 0;
    } catch (const std::bad_alloc&) {
        Require(list.Array().GetSize() == 0);
        return 0;
    }
    Require(!versionRefused);
    // A loaded set must store again and load back.
    std::vector<unsigned char> again;
    CDStream out(again, CDStream::store);
    loader.doc.Serialize(out);
    CDStream back(again, CDStream::load);
    loader.doc.Serialize(back);
    return 0;
}
