// What a dive tells its observer: every problem with its kind, path and reason, each after
// its search log line, the answers it takes, and the outcome of the run.
#include "DiveFixture.h"
#include "core/text/ReasonText.h"
#include "core/text/StringTable.h"

#include <filesystem>
#include <fstream>

namespace {

// Progress goes to the panes as the desktop program shows it.
class RecordingObserver : public CDiveBoxes {
public:
    // What is kept of one problem, so that a test can compare it once the run is over. The last
    // log line has to be taken at the moment of the event, since later lines would hide whether it
    // was written before the observer was told.
    struct Heard {
        DiveProblem::Kind kind;
        std::string path;
        std::string reason; // as the search log says it
        int reasonId;       // the reason's first text
        bool question;
        std::string lastLogLine; // the log's last line when the event came
    };

    // Holds a reference, so the list must outlive the observer.
    explicit RecordingObserver(const CFindList& list) : list_(list) {}

    // Does not pass the problem on to CDiveBoxes, so no box is shown and the preset answer goes
    // straight back to the dive.
    ProblemAnswer OnProblem(const DiveProblem& problem) override {
        std::string log = list_.log.strLog.c_str();
        // Log lines end in CR LF. The last pair ends the last line and the pair before it marks
        // where that line starts: for "A\r\nB\r\n" end is 4, the earlier pair is at 1, start
        // becomes 3 and the result is "B". With a single line there is no earlier pair and start
        // is 0.
        std::size_t end = log.rfind("\r\n");
        std::size_t start = end == std::string::npos ? 0 : log.rfind("\r\n", end - 1);
        start = start == std::string::npos ? 0 : start + 2;
        heard.push_back({problem.kind, problem.path, ReasonText(problem.reason),
                         problem.reason.FirstId(), problem.question,
                         end == std::string::npos ? "" : log.substr(start, end - start)});
        return answer;
    }
    void OnNotice(const DiveNotice& notice) override { notices.push_back(notice.id); }
    void OnProgress(const DiveProgress& progress) override {
        progress_.push_back({progress.kind, progress.text, progress.beep, progress.toTop});
        // Passing it on keeps the panes and the beep working, so a test can check both the events
        // and what is shown for them.
        CDiveBoxes::OnProgress(progress);
    }

    struct Progress {
        DiveProgress::Kind kind;
        std::string text;
        bool beep;
        bool toTop;
        // Lets a whole run be compared with an expected list in one step, order included.
        bool operator==(const Progress&) const = default;
    };
    std::vector<Progress> progress_;

    std::vector<Heard> heard;
    std::vector<int> notices;
    ProblemAnswer answer = ProblemAnswer::skip;

private:
    const CFindList& list_;
};

class DiveEventsTest : public DiveTest {
protected:
    // The list belongs to the base class and so exists before the observer takes its reference.
    // One thread keeps opening and reading in the dive itself, at the moment the tests interfere
    // with it.
    DiveEventsTest() : recording(list) {
        observer = &recording;
        Options().iThreads = 1;
    }
    RecordingObserver recording;
};

// The document goes between the walk finding it and the dive opening it.
TEST_F(DiveEventsTest, AnOpenFailureIsAskedAboutOnlyWhenErrorsAreShown) {
    Write("a.txt", "hit");
    Write("bad.txt", "hit");
    std::string bad = AreaPath() + "bad.txt";
    ports.onStatus = [&bad](const std::string& text) {
        if (text == bad)
            std::filesystem::remove(bad);
    };
    struct Case {
        int noErrDsp;
        ProblemAnswer answer;
        bool completed;
    };
    // The first case answers stop and still completes, which shows that the answer has no effect
    // when errors are not shown. In the other two the same failure is a question, and the answer
    // decides between going on and stopping.
    for (const Case& c : {Case{1, ProblemAnswer::stop, true}, Case{0, ProblemAnswer::skip, true},
                          Case{0, ProblemAnswer::stop, false}}) {
        // The status hook deleted the document in the round before, so each round needs it back
        // for the walk to find.
        Write("bad.txt", "hit");
        recording.heard.clear();
        recording.answer = c.answer;
        Options().fNoErrDsp = c.noErrDsp;
        EXPECT_EQ(Dive("hit", "*.txt"), c.completed);
        ASSERT_EQ(recording.heard.size(), 1u);
        EXPECT_EQ(recording.heard[0].kind, DiveProblem::Kind::openFailed);
        EXPECT_EQ(recording.heard[0].path, bad);
        EXPECT_EQ(recording.heard[0].reason, LoadStringText(IDS_FILE_OPEN_ERROR_LOG));
        EXPECT_EQ(recording.heard[0].question, c.noErrDsp == 0);
        EXPECT_TRUE(ports.boxes.empty()); // the observer answers, the dive shows nothing
        EXPECT_EQ(outcome.end,
                  c.completed ? DiveOutcome::End::completed : DiveOutcome::End::stopped);
    }
}

TEST_F(DiveEventsTest, AReadFailureComesAfterItsLogLine) {
    Options().iReadSize = 1024;
    Write("a.txt", std::string(3000, 'x') + "hit");
    // With 3003 bytes and a read size of 1024 the document takes several reads, so the second one
    // fails in its middle, before the hit at the end.
    dive.failingRead = 2;
    EXPECT_TRUE(Dive("hit", "*.txt"));
    ASSERT_EQ(recording.heard.size(), 1u);
    const RecordingObserver::Heard& heard = recording.heard[0];
    EXPECT_EQ(heard.kind, DiveProblem::Kind::readFailed);
    EXPECT_EQ(heard.path, AreaPath() + "a.txt");
    EXPECT_EQ(heard.reasonId, IDS_READ_ERROR);
    // More detail may follow the general text, so only the beginning is compared. The first id
    // identifies the reason without relying on wording.
    EXPECT_EQ(heard.reason.rfind(LoadStringText(IDS_READ_ERROR), 0), 0u) << heard.reason;
    EXPECT_EQ(heard.lastLogLine, " " + heard.path + " (" + heard.reason + ")");
    EXPECT_FALSE(heard.question);
}

// A name that is no UTF-8 is passed over by the walk; the dive names it to its observer too.
TEST_F(DiveEventsTest, WhatTheWalkPassesOverReachesTheObserver) {
    Write("a.txt", "hit");
    // The byte FF never occurs in valid UTF-8, so this name cannot be taken for a legal one.
    std::ofstream(AreaPath() + "\xFF.txt") << "hit";
    EXPECT_TRUE(Dive("hit", "*.txt"));
    ASSERT_EQ(recording.heard.size(), 1u);
    const RecordingObserver::Heard& heard = recording.heard[0];
    EXPECT_EQ(heard.kind, DiveProblem::Kind::notListed);
    EXPECT_EQ(heard.reason, LoadStringText(IDS_NAME_NOT_UTF8));
    EXPECT_EQ(heard.lastLogLine, " " + heard.path + " (" + heard.reason + ")");
    EXPECT_EQ(outcome.counts.nFiles, 1);
}

TEST_F(DiveEventsTest, TheOutcomeSaysHowTheRunEnded) {
    Write("a.txt", "hit\nhit\n");
    EXPECT_TRUE(Dive("hit", "*.txt"));
    EXPECT_TRUE(outcome.Started());
    EXPECT_EQ(outcome.end, DiveOutcome::End::completed);
    EXPECT_EQ(outcome.counts.nPaths, 1);
    EXPECT_EQ(outcome.counts.nFiles, 1);
    EXPECT_EQ(outcome.counts.nLines, 2);

    // Escape comes at the first pump step, so the run has started but cannot complete.
    ports.events = {PumpEvent::Escape};
    EXPECT_FALSE(Dive("hit", "*.txt"));
    EXPECT_EQ(outcome.end, DiveOutcome::End::stopped);

    Options().iReadSize = 1; // not larger than the matcher's preparation
    EXPECT_FALSE(Dive("hit", "*.txt"));
    EXPECT_FALSE(outcome.Started());
    // The list was not cleared between the three runs, so neither the stop by the user nor the
    // refused start was reported as a problem.
    EXPECT_TRUE(recording.heard.empty());
}

// Where the dive is reaches the observer, which alone shows it: the panes are the front end's.
TEST_F(DiveEventsTest, ProgressReachesTheObserverInWalkOrder) {
    Write("a.txt", "hit");
    Write("sub/b.txt", "none");
    Options().fSound = 1;
    Options().fToTopWin = 0;
    EXPECT_TRUE(Dive("hit", "*.txt"));
    using Kind = DiveProgress::Kind;
    // The log line starts with a space that the pane text lacks, hence substr(1). The counts are 1
    // path, 1 file and 1 line: sub/ is walked and announced, but has no hit to be counted for.
    std::string end = EndLine(IDS_DIVE_DONE, 1, 1, 1).substr(1);
    EXPECT_EQ(recording.progress_, (std::vector<RecordingObserver::Progress>{
                                       {Kind::started, "hit", false, false},
                                       {Kind::folder, AreaPath(), false, false},
                                       {Kind::document, AreaPath() + "a.txt", false, false},
                                       {Kind::folder, AreaPath() + "sub/", false, false},
                                       {Kind::document, AreaPath() + "sub/b.txt", false, false},
                                       {Kind::ended, end, true, false}}));
    EXPECT_EQ(ports.panes[0], end);
    EXPECT_EQ(ports.panes[5], "hit");
    EXPECT_EQ(ports.beeps, 1);

    // Implements the interface directly instead of deriving from CDiveBoxes, so nothing passes the
    // progress on to the panes.
    struct Silent : IDiveObserver {
        ProblemAnswer OnProblem(const DiveProblem&) override { return ProblemAnswer::skip; }
        void OnNotice(const DiveNotice&) override {}
        void OnProgress(const DiveProgress&) override {}
    } silent;
    observer = &silent;
    ports.panes.clear();
    EXPECT_TRUE(Dive("hit", "*.txt"));
    EXPECT_EQ(ports.panes.count(0) + ports.panes.count(5), 0u);
    // The counter was not reset, so this is still the one beep of the first run.
    EXPECT_EQ(ports.beeps, 1);
}

} // namespace
