/*
 * Switches pages in a fixed order: store, replace, repaint, load, and only then record the new
 * index.
 */
#include "forms/TabSelection.h"

int TabSelection::SelectTab(int index, ITabPages& pages) {
    if (index < 0 || index >= tabCount_ || index == currentTab_)
        return 0;
    if (!pages.Exchange(1))
        return 0;
    pages.ReplacePage(PageIdOf(index));
    pages.InvalidateTabs();
    pages.Exchange(0);
    currentTab_ = index;
    return 1;
}
