// The desktop program's result rows while a dive adds 100,000 line hits (or the number given
// as the first argument): the time per row and how often the rows painted meanwhile. Needs a
// display: xvfb-run -a build/bench/rows_append_gui
#include "GuiRun.h"
#include "RowsAppend.h"
#include "app/ResultRows.h"
#include "document/TagDocument.h"
#include "document/ZolvaneProgram.h"
#include "results/CFindList.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    int rows = argc > 1 ? std::atoi(argv[1]) : 100000;
    TempDir home;
    GuiRun run(home, {},
               "[FindOption]\nfDefTagAuto=0\niMaxLines=" + std::to_string(rows + 1) + "\n");
    CFindList& list = run.app().Program().Document().List();
    list.ResetResults();
    LinesDocument document("/bench/many.txt");
    bool added = false;
    auto start = std::chrono::steady_clock::now();
    int paints = AppendDuringDive(list, *run.app().Rows(), document, 0, rows, added);
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!added) {
        std::fprintf(stderr, "the list refused a row\n");
        return 1;
    }
    std::printf("%d rows in %.2f s: %.1f us per row, %d paints during the dive\n", rows,
                took.count(), took.count() * 1e6 / rows, paints);
    return 0;
}
