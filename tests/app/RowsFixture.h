// The result rows of a running desktop program over a small tag file: the rows as texts, a
// row painted into memory, and the programs the rows start to open results.
#pragma once

#include "GuiRun.h"
#include "app/ResultRows.h"
#include "results/CFindList.h"
#include "support/RecordingPrograms.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include <wx/image.h>

class RowsTest : public testing::Test {
protected:
    // Starts the program on a tag file of a dive for `keyword` (none: a list of files) over
    // the tree of MakeTagFile, with the options in `settings` added. Results open in
    // /bin/editor, or in /bin/viewer, the application of every file but a text file.
    void Start(const std::string& keyword, const std::string& settings = "");

    GuiRun& Run() const { return *run_; }
    CResultRows& Rows() const { return *Run().app().Rows(); }
    CFindList& List() const;
    // The view command (Cmd::ViewTree ...) as the menu gives it.
    void View(int command);

    // The rows' texts without tab stops, as UTF-8.
    std::vector<std::string> RowTexts() const;
    std::string RowText(int row) const;
    // The first row whose text holds `part`; fails the test when there is none.
    int RowWith(const std::string& part) const;
    // Row `row` painted into a bitmap as wide as the window.
    wxImage PaintRow(int row) const;
    std::string PaneText(int pane) const;

    // The opens and starts of programs, recorded instead of run.
    RecordingPrograms& Programs() const { return *programs_; }

    TempDir root_, home_;

private:
    std::unique_ptr<GuiRun> run_;
    std::unique_ptr<RecordingPrograms> programs_;
};
