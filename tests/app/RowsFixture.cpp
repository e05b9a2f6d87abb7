/*
 * Runs the desktop program on a generated tag file and lets tests read its rows as text or as
 * pixels. Start has to come first, since the other methods reach through the program it creates.
 * Commands go through the application, while PaintRow calls the rows' drawing directly.
 */
#include "RowsFixture.h"

#include "dialogs/WxText.h"
#include "document/TagDocument.h"
#include "document/ZolvaneProgram.h"
#include "settings/Options.h"

#include <wx/dcmemory.h>

void RowsTest::Start(const std::string& keyword, const std::string& settings) {
    std::string tagFile = MakeTagFile(root_, keyword);
    // The extra settings land inside [FindOption], so each needs its own line end before [General]
    // follows.
    run_ = std::make_unique<GuiRun>(home_, std::vector<std::string>{tagFile},
                                    "[FindOption]\nfDefTagAuto=0\n" + settings +
                                        "[General]\nleft=0\ntop=0\nwidth=640\nhight=420\n");
    programs_ = std::make_unique<RecordingPrograms>();
    programs_->executables["editor"] = "/bin/editor";
    for (const char* file : {"docs/a.txt", "docs/b.txt", "src/main.c", "src/util.h"})
        programs_->associations[root_.str() + "/tree/" + file] = "/bin/viewer";
    // The option holds the bare name, which the executables entry above maps to /bin/editor.
    Run().app().Program().Options().Editer = "editor";
}

CFindList& RowsTest::List() const {
    return Run().app().Program().Document().List();
}

void RowsTest::View(int command) {
    Run().app().RunCommand(command);
    Run().Settle();
}

std::string RowsTest::RowText(int row) const {
    return ShownRowText(Run().app(), row);
}

std::vector<std::string> RowsTest::RowTexts() const {
    return ShownRows(Run().app());
}

int RowsTest::RowWith(const std::string& part) const {
    for (int row = 0; row < Rows().GetCount(); ++row)
        if (RowText(row).find(part) != std::string::npos)
            return row;
    // This failure does not stop the test, so callers still have to cope with -1.
    ADD_FAILURE() << "no row holds " << part;
    return -1;
}

wxImage RowsTest::PaintRow(int row) const {
    // The rectangle starts at 0, 0 whichever row is drawn, so a row scrolled out of view can be
    // painted too.
    wxRect rect(0, 0, Rows().GetClientSize().x, Rows().RowHeight());
    wxBitmap bitmap(rect.width, rect.height);
    wxMemoryDC dc(bitmap);
    dc.SetFont(Rows().GetFont());
    Rows().DrawRow(dc, rect, static_cast<size_t>(row));
    // The bitmap is released from the DC before its pixels are read.
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

std::string RowsTest::PaneText(int pane) const {
    return Run().frame().PaneText(pane).utf8_string();
}
