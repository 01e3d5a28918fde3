// A chapter the drill window is drilling is not deleted, renamed or merged
// away under it; once the drill is left, it is.
#include "chapters_support.h"
#include "drill/frmMain.h"

namespace {

using chapterstest::ChaptersTest;

const char* const kFire = "Fire Behaviour";

struct Change {
    const char* name;
    const char* mode;        // the button that chooses the mode, "" for Delete
    const char* destination;
};
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class DrilledChapter : public ChaptersTest, public ::testing::WithParamInterface<Change> {
protected:
    void run(frmContents& w, const Change& c)
    {
        choose(w, kFire);
        if (!*c.mode) {
            w.cmdDelete().Push();
            return;
        }
        w.push(QString::fromLatin1(c.mode));
        w.txtRename().setText(QString::fromLatin1(c.destination));
        w.cmdRename().Push();
    }
    int chapterQuestions() { return questionsOf(kFire); }
};

TEST_P(DrilledChapter, IsRefusedUntilTheDrillIsLeft)
{
    frmContents& w = open();
    choose(w, kFire);
    w.cmdLoadChapter().Push();
    ASSERT_NE(plat::ifOpen<frmMain>(), nullptr);
    const int questions = chapterQuestions();

    run(w, GetParam());
    ASSERT_EQ(said().size(), 1) << said().join('|').toStdString();
    EXPECT_TRUE(said().front().contains("is being drilled")) << said().front().toStdString();
    EXPECT_EQ(chapterQuestions(), questions);
    EXPECT_EQ(chapterRows(kFire), 1);
    ASSERT_NE(plat::ifOpen<frmMain>(), nullptr);
    EXPECT_EQ(plat::ifOpen<frmMain>()->txtK().Text(), kFire);

    // Left through its Exit, the drill no longer holds the chapter.
    w.cmdCancel().Push();
    plat::ifOpen<frmMain>()->cmdExit().Push();
    fakes.messages->shown.clear();
    for (int i = 0; i < 3; ++i)
        fakes.messages->answers.push_back(plat::kYes);
    run(w, GetParam());
    EXPECT_EQ(chapterQuestions(), 0) << said().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Changes, DrilledChapter,
                         ::testing::Values(Change{"Delete", "", ""}, Change{"Rename", "cmdInput", "Fire Science"},
                                           Change{"Merge", "cmdMerge", "Ventilation"}),
                         testenv::CaseName());

// The whole bank drilled holds every chapter.
TEST_F(ChaptersTest, NoChapterIsDeletedWhileTheWholeBankIsDrilled)
{
    frmContents& w = open();
    w.cmdLoadAll().Push();
    choose(w, "Ventilation");
    w.cmdDelete().Push();
    EXPECT_EQ(questionsOf("Ventilation"), 20);
    EXPECT_TRUE(fakes.messages->questions.isEmpty());
}

} // namespace
