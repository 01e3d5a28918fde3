// Resuming: the contents window's "Resume Test" takes the last session up
// again at its last question; the hidden twin and the old saved sessions.
#include "sets_fixture.h"

namespace {

using namespace setstest;

class Resuming : public SetsTest {
protected:
    void lastSession(const QString& chapter, const QString& total)
    {
        exec("UPDATE Settings1 SET Correct = '5', Incorrect = '2', Score = '71', Count = '7', Total = ?, Chapter = ?",
             {total, chapter});
    }
    // "Resume Test" in the contents window, answering the question.
    void resumeFromContents(const char* contentsKey, int answerGiven)
    {
        contents(QString::fromUtf8(contentsKey));
        answer({answerGiven});
        contentsWindow().cmdReLoad().Push();
        drill = plat::ifOpen<frmMain>();
    }
    void expectStoredFigures()
    {
        EXPECT_EQ(text("txtCorrect"), QStringLiteral("5"));
        EXPECT_EQ(text("txtIncorrect"), QStringLiteral("2"));
        EXPECT_EQ(text("txtScore"), QStringLiteral("71"));
        EXPECT_EQ(text("txtCount1"), QStringLiteral("7"));
    }
};

TEST_F(Resuming, TheLastTestResumesAtItsLastQuestion)
{
    struct Case {
        const char* stored;      // the last session's chapter key
        const char* total;       // its last question: QNUM, or Call for the whole bank
        const char* key;         // the drill window's key afterwards
        int size;
        const char* call;        // the question shown
        int position;
    };
    const Case cases[] = {
        {"Ventilation", "12", "Ventilation", 20, "53", 12},
        {"ALL", "31", "All", kBankSize, "31", 31},
        {"Officer's Duties", "3", "Officer's Duties", 20, "104", 3},
        {"Ventilation", "99", "Ventilation", 20, "42", 1},   // not found: the first question
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " at " + c.total);
        lastSession(QString::fromUtf8(c.stored), QString::fromLatin1(c.total));
        resumeFromContents(kFire, 6);
        ASSERT_NE(drill, nullptr);
        EXPECT_EQ(questions().last(), QStringLiteral("Are you sure you would like to resume the last saved test? "));
        EXPECT_EQ(text("txtK"), QString::fromUtf8(c.key));
        EXPECT_EQ(count(), c.size);
        EXPECT_EQ(text("txtCall"), QString::fromLatin1(c.call));
        expectStoredFigures();
        // Fault mended: the position shown is the question's place in the set.
        EXPECT_EQ(position(), QString::number(c.position));
        EXPECT_EQ(text("txtKey"), QString::number(c.position));
        EXPECT_EQ(progress().Value(), c.position);
        EXPECT_EQ(progress().Maximum(), c.size);

        // The session goes on from there: Next reaches the end and stops.
        next(c.size - c.position);
        EXPECT_EQ(position(), QString::number(c.size));
        push("cmdNext");
        EXPECT_EQ(notices().last(), QStringLiteral("This is the last question."));
        EXPECT_FALSE(w().rs->EOF_());
        choose(wrongLetter());
        push("cmdAnswer2");
        EXPECT_EQ(text("txtIncorrect"), QStringLiteral("3"));
        plat::closeAllWindows();
        testenv::processEvents();
    }
}

// Fault mended: No closes the drill window only when "Resume Test" opened it.
TEST_F(Resuming, NoClosesOnlyADrillWindowThisLaunchOpened)
{
    lastSession(QString::fromLatin1(kVentilation), QStringLiteral("12"));
    resumeFromContents(kFire, 7);
    EXPECT_TRUE(drillClosed());
    EXPECT_TRUE(contentsWindow().isVisible());
    EXPECT_EQ(value("SELECT Chapter || '/' || Total || '/' || Correct FROM Settings1"),
              QStringLiteral("Ventilation/12/5"));
    testenv::processEvents();

    // A session already running stays as it is.
    openOn(kFire);
    testenv::processEvents();
    choose(rightLetter());
    push("cmdAnswer2");
    next(3);
    answer({7});
    contentsWindow().cmdReLoad().Push();
    EXPECT_FALSE(drillClosed());
    EXPECT_EQ(plat::ifOpen<frmMain>(), drill);
    EXPECT_EQ(text("txtK"), QString::fromLatin1(kFire));
    EXPECT_EQ(position(), QStringLiteral("4"));
    EXPECT_EQ(text("txtCorrect"), QStringLiteral("1"));

    // And Yes resumes inside it.
    answer({6});
    contentsWindow().cmdReLoad().Push();
    EXPECT_EQ(text("txtK"), QString::fromLatin1(kVentilation));
    expectStoredFigures();
}

TEST_F(Resuming, TheHiddenTwinAsksItsOwnQuestionAndNoChangesNothing)
{
    lastSession(QString::fromLatin1(kVentilation), QStringLiteral("5"));
    contents(QString::fromLatin1(kFire));
    drill = &frmMainWindow();
    answer({7});
    push("cmdResume");
    EXPECT_EQ(questions().last(), QStringLiteral("Are you sure you would like to resume the last samed test? "));
    EXPECT_FALSE(drillClosed());
    EXPECT_EQ(text("txtK"), QString::fromLatin1(kFire));
    answer({6});
    push("cmdResume");
    EXPECT_EQ(text("txtQNUM"), QStringLiteral("5"));
    expectStoredFigures();
}

TEST_F(Resuming, AnOldSavedSessionIsFoundByItsNumber)
{
    exec("INSERT INTO Recall (ID, Chapter, Count, Correct, Incorrect, Score, Call, QNUM) "
         "VALUES ('k7', 'Fire Behaviour', '7', '5', '2', '71', '99', '4')");
    openOn(kVentilation);
    push("cmdRecall");
    setText("txtID", QStringLiteral("K7"));
    answer({6});
    push("cmdOldLoad");
    EXPECT_EQ(questions().last(), QStringLiteral("Are you sure you would like to resume Saved Session K7? "));
    EXPECT_EQ(text("txtChapter2"), QString::fromLatin1(kFire));
    EXPECT_EQ(text("txtK"), QString::fromLatin1(kFire));
    EXPECT_EQ(text("txtQNUM"), QStringLiteral("4"));
    EXPECT_EQ(position(), QStringLiteral("4"));
    expectStoredFigures();
    EXPECT_FALSE(shown("CanRecall"));
    EXPECT_TRUE(shown("GroupBox14"));
    EXPECT_TRUE(enabled("cmdRecall"));
    EXPECT_TRUE(enabled("cmdClone"));
}

} // namespace
