// Which tab of a tab dialog is active, and the switch between its pages: the page that is
// left stores its controls into the dialog's working data (and may refuse, keeping the user
// on it), the next page is built over the placeholder and loaded from the working data.
// Tab i shows the page whose id is the first page id + i.
#pragma once

// What a switch asks of the dialog.
class ITabPages {
public:
    virtual ~ITabPages() = default;
    // save 1: the current page stores its controls; 0 when it refuses (it has said why).
    // save 0: the current page is loaded from the working data.
    virtual int Exchange(int save) = 0;
    // Destroys the current page and builds page `pageId` over the placeholder, hidden until
    // it is loaded.
    virtual void ReplacePage(int pageId) = 0;
    // The tab strip and the page frame are to be painted again.
    virtual void InvalidateTabs() = 0;
};

class TabSelection {
public:
    TabSelection(int firstPageId, int tabCount) : firstPageId_(firstPageId), tabCount_(tabCount) {}

    // 1 when the tab was switched to; 0 for -1, the active tab, a tab beyond the last, or a
    // page that refused to store its values.
    int SelectTab(int index, ITabPages& pages);
    // Makes a tab active without a switch: the dialog has built its page itself.
    void Follow(int index) { currentTab_ = index; }

    int CurrentTab() const { return currentTab_; }
    int CurrentPageId() const { return firstPageId_ + currentTab_; }
    int PageIdOf(int index) const { return firstPageId_ + index; }
    int TabCount() const { return tabCount_; }

private:
    int firstPageId_;
    int tabCount_;
    int currentTab_ = 0;
};
