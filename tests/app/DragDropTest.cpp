// Files dropped on the main window start a dive over them; the selected row's file is what a
// drag hands to other programs.
#include "GuiRun.h"
#include "app/DiveFlag.h"
#include "app/ResultDrag.h"
#include "dialogs/FindDialog.h"
#include "document/TagDocument.h"
#include "document/ZolvaneProgram.h"
#include "forms/DroppedFiles.h"
#include "results/CFindList.h"
#include "search/FindSpec.h"

#include <gtest/gtest.h>

namespace {

wxArrayString Files(std::initializer_list<const char*> paths) {
    wxArrayString files;
    for (const char* path : paths)
        files.Add(wxString::FromUTF8(path));
    return files;
}

// Cancels the find dialog a drop opens, from the idle time of its modal loop, and notes that
// it opened.
void CancelFindDialogWhenOpen(bool& opened) {
    wxTheApp->Bind(wxEVT_IDLE, [&opened](wxIdleEvent& event) {
        event.Skip();
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<CFindDlg*>(window);
                dialog && dialog->IsModal() && !opened) {
                opened = true;
                dialog->EndModal(wxID_CANCEL);
            }
    });
}

TEST(DragDropTest, DroppedFilesBecomeTheTypesAndAreaAndOpenTheFindDialog) {
    TempDir home;
    GuiRun run(home);
    ASSERT_TRUE(
        run.app().DropFiles(Files({"/data/docs/a.txt", "/data/docs/B.doc", "/data/docs/c.h"})));
    bool opened = false;
    CancelFindDialogWhenOpen(opened);
    wxTheApp->ProcessPendingEvents(); // the call the drop left for after itself: the find dialog
    EXPECT_TRUE(opened);
    FindSpec& findSpec = run.app().Program().FindSettings();
    EXPECT_STREQ(findSpec.strFileType.c_str(), "a.txt;B.doc;c.h");
    EXPECT_STREQ(findSpec.areaHistory[0].c_str(), "/data/docs/");
}

TEST(DragDropTest, ADropDuringADiveDoesNothing) {
    TempDir home;
    GuiRun run(home);
    FindSpec& findSpec = run.app().Program().FindSettings();
    CDString types = findSpec.strFileType;
    CDString area = findSpec.areaHistory[0];
    bDiving = true;
    EXPECT_FALSE(run.app().DropFiles(Files({"/data/a.txt"})));
    bDiving = false;
    EXPECT_STREQ(findSpec.strFileType.c_str(), types.c_str());
    EXPECT_STREQ(findSpec.areaHistory[0].c_str(), area.c_str());
}

// The rows of a tag file over a small tree: a folder row gives nothing to drag, a line row
// its file, handed out as a file URI list and as text.
TEST(DragDropTest, ALineRowHandsOutItsFileAndAFolderRowNothing) {
    TempDir home;
    TempDir work;
    std::string tagFile = MakeTagFile(work, "潜水");
    GuiRun run(home, {tagFile});
    CFindList& list = run.app().Program().Document().List();
    ASSERT_GT(list.ListBox().GetCount(), 2);
    bool failed = true;
    list.ListBox().SetCurSel(0); // the first folder
    EXPECT_TRUE(DraggedPath(list, false, failed).IsEmpty());
    EXPECT_FALSE(failed);
    int lineRow = 2; // folder, file, its first line
    list.ListBox().SetCurSel(lineRow);
    CDString path = DraggedPath(list, false, failed);
    EXPECT_FALSE(failed);
    EXPECT_EQ(std::string(path.c_str()), work.str() + "/tree/docs/a.txt");

    std::unique_ptr<wxDataObjectComposite> data = MakeDragData(path);
    ASSERT_TRUE(data);
    auto* files = dynamic_cast<wxFileDataObject*>(data->GetObject(wxDF_FILENAME));
    ASSERT_NE(files, nullptr);
    ASSERT_EQ(files->GetFilenames().size(), 1u);
    EXPECT_EQ(std::string(files->GetFilenames()[0].utf8_str()), work.str() + "/tree/docs/a.txt");
    auto* text = dynamic_cast<wxTextDataObject*>(data->GetObject(wxDF_UNICODETEXT));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text->GetText().utf8_str()), work.str() + "/tree/docs/a.txt");
}

} // namespace
