/*
 * Edits a chain through its text: items are joined with the list's own separator and the whole
 * text is set again.
 */
#include "files/archives/ArchiveChain.h"

void AppendChainItem(CTokenList& chain, const char* item) {
    CDString text = chain.GetText();
    if (!text.IsEmpty())
        text += chain.GetSeparator();
    text += item;
    chain.SetText(text);
}

void SetChainItem(CTokenList& chain, int index, const char* item) {
    const int count = chain.GetCount();
    // No gap is filled: in a chain of two, index 2 and index 5 both append a third item.
    if (index >= count) {
        AppendChainItem(chain, item);
        return;
    }
    CTokenList rebuilt("", chain.GetSeparator());
    CDString keep(item); // the item may point into the chain
    for (int i = 0; i < count; ++i)
        AppendChainItem(rebuilt, i == index ? keep : chain.GetAt(i));
    chain.SetText(rebuilt.GetText());
}
