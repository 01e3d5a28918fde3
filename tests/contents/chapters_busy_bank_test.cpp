// The contents window's commands while another program holds the bank
// locked: a window that cannot connect is a notice and stays unopened, a
// chapter function is not done, the chapter list stays, and the program
// goes on; once the bank is free the same command is done.
#include "chapters_support.h"
#include "drill/frmMain.h"
#include "printing/frmBuild.h"
#include "review/frmReview.h"
#include "terms/frmTerms.h"

namespace {

using chapterstest::ChaptersTest;
using chapterstest::rows;
using testenv::OtherProgram;

template <class W>
bool isOpen()
{
    const W* window = plat::ifOpen<W>();
    return window && !window->closed();
}

class BusyContents : public ChaptersTest {
public:
    testenv::ShortLockWait shortWait;
    using ChaptersTest::choose;
    using ChaptersTest::value;
    // Answers three questions of the drill window opened on `chapter`.
    frmMain& drillThree(frmContents& w, const QString& chapter)
    {
        choose(w, chapter);
        w.cmdLoadChapter().Push();
        frmMain& drill = plat::instance<frmMain>();
        for (int i = 0; i < 3; ++i) {
            drill.ctl<plat::RadioButton>(QStringLiteral("opt") + drill.txtAnswer().Text().toUpper()).setValue(true);
            drill.cmdAnswer2().Push();
            drill.cmdNext().Push();
            drill.Timer4().fire();
        }
        return drill;
    }
};

// One command that connects to the bank anew: set up before the lock, the
// command itself (refused under the lock, done once it is free), and
// whether it was done.
struct Opening {
    const char* name;
    void (*before)(BusyContents&, frmContents&);
    void (*command)(frmContents&);
    bool (*done)(BusyContents&);
    bool fromDrill = false;   // opened from a drill window with three answers
};

void PrintTo(const Opening& o, std::ostream* os) { *os << o.name; }

class OpeningUnderLock : public BusyContents, public ::testing::WithParamInterface<Opening> {};

TEST_P(OpeningUnderLock, IsANoticeAndTheProgramGoesOn)
{
    frmContents& w = open();
    GetParam().before(*this, w);
    const QStringList listed = rows(w.List1());
    const QString lastSession = value("SELECT Count || '|' || Chapter FROM Settings1");
    fakes.messages->notices.clear();
    {
        OtherProgram other(OtherProgram::Hold::Exclusive);
        GetParam().command(w);
    }
    testenv::processEvents();   // the user's next step comes later

    ASSERT_EQ(fakes.messages->notices.size(), 1) << fakes.messages->notices.join('\n').toStdString();
    EXPECT_TRUE(fakes.messages->notices.front().contains("another program holds it locked"))
        << fakes.messages->notices.front().toStdString();
    EXPECT_FALSE(fakes.messages->notices.front().contains("Aborting"));
    EXPECT_EQ(fakes.quit->quits, 0);
    EXPECT_FALSE(plat::quitRequested());
    EXPECT_FALSE(GetParam().done(*this));
    EXPECT_TRUE(isOpen<frmContents>());
    EXPECT_EQ(rows(w.List1()), listed);
    EXPECT_EQ(value("SELECT Count || '|' || Chapter FROM Settings1"), lastSession);


    fakes.messages->notices.clear();
    GetParam().command(w);
    EXPECT_TRUE(GetParam().done(*this)) << fakes.messages->notices.join('\n').toStdString();
    EXPECT_TRUE(fakes.messages->notices.filter("locked").isEmpty());

    // The drill window behind kept its session, which leaving stores.
    if (GetParam().fromDrill) {
        frmMain& drill = plat::instance<frmMain>();
        EXPECT_EQ(drill.txtCount1().Text(), "3");
        drill.cmdExit().Push();
        EXPECT_EQ(value("SELECT Count || '|' || Chapter FROM Settings1"), "3|Fire Behaviour");
    }
}

void nothingBefore(BusyContents&, frmContents&) {}
void chooseFire(BusyContents& t, frmContents& w) { t.choose(w, QStringLiteral("Fire Behaviour")); }
// Copy and Merge into a chapter the bank does not have: made on the way.
void intoRoofWork(frmContents& w)
{
    w.txtRename().setText(QStringLiteral("Roof Work"));
    w.cmdRename().Push();
}
bool roofWorkHasVentilation(BusyContents& t)
{
    return t.value("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Roof Work'") == "20";
}

INSTANTIATE_TEST_SUITE_P(
    Commands, OpeningUnderLock,
    ::testing::Values(
        Opening{"LoadChapter", chooseFire, [](frmContents& w) { w.cmdLoadChapter().Push(); },
                [](BusyContents&) { return isOpen<frmMain>(); }},
        Opening{"LoadAllChapters", nothingBefore, [](frmContents& w) { w.cmdLoadAll().Push(); },
                [](BusyContents&) { return isOpen<frmMain>(); }},
        Opening{"SaveNewChapter",
                [](BusyContents&, frmContents& w) {
                    w.cmdNew().Push();
                    w.txtNewChapter().setText(QStringLiteral("Pump Operations"));
                },
                [](frmContents& w) { w.cmdSave().Push(); },
                [](BusyContents& t) { return t.value("SELECT COUNT(*) FROM Chapters WHERE Chapter = 'Pump Operations'") == "1"; }},
        Opening{"CopyIntoANewChapter",
                [](BusyContents& t, frmContents& w) {
                    t.choose(w, QStringLiteral("Ventilation"));
                    w.cmdCopy().Push();
                },
                intoRoofWork, roofWorkHasVentilation},
        Opening{"MergeIntoANewChapter",
                [](BusyContents& t, frmContents& w) {
                    t.choose(w, QStringLiteral("Ventilation"));
                    w.cmdMerge().Push();
                },
                intoRoofWork, roofWorkHasVentilation},
        Opening{"TerminologyFromTheDrill",
                [](BusyContents& t, frmContents& w) { t.drillThree(w, QStringLiteral("Fire Behaviour")); },
                [](frmContents&) { plat::instance<frmMain>().cmdTerms().Push(); },
                [](BusyContents&) { return isOpen<frmTerms>(); }, true},
        Opening{"PrintingCenterFromTheDrill",
                [](BusyContents& t, frmContents& w) { t.drillThree(w, QStringLiteral("Fire Behaviour")); },
                [](frmContents&) { plat::instance<frmMain>().cmdBuild().Push(); },
                [](BusyContents&) { return isOpen<frmBuild>(); }, true},
        Opening{"ChapterReview", nothingBefore, [](frmContents& w) { w.cmdReview().Push(); },
                [](BusyContents&) { return isOpen<frmReview>(); }}),
    testenv::CaseName());

// Rename refused: the chapter list stays as it was, so the chapter can be
// chosen again and renamed once the bank is free.
TEST_F(BusyContents, RefusedRenameKeepsTheChapterList)
{
    frmContents& w = open();
    choose(w, "Ventilation");
    const QStringList listed = rows(w.List1());
    w.cmdInput().Push();
    w.txtRename().setText(QStringLiteral("Roof Work"));
    fakes.messages->notices.clear();
    {
        OtherProgram other(OtherProgram::Hold::Exclusive);
        w.cmdRename().Push();
    }
    testenv::processEvents();
    ASSERT_EQ(fakes.messages->notices.size(), 1) << fakes.messages->notices.join('\n').toStdString();
    EXPECT_TRUE(fakes.messages->notices.front().contains("another program holds it locked"));
    EXPECT_EQ(rows(w.List1()), listed);
    EXPECT_EQ(questionsOf("Ventilation"), 20);

    choose(w, "Ventilation");
    w.cmdInput().Push();
    w.txtRename().setText(QStringLiteral("Roof Work"));
    w.cmdRename().Push();
    EXPECT_EQ(questionsOf("Roof Work"), 20);
    EXPECT_EQ(chapterRows("Roof Work"), 1);
    EXPECT_TRUE(rows(w.List1()).contains("Roof Work"));
}

} // namespace
