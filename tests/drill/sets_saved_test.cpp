// Saved sessions: "CL" saves the drill set as numbered Clone rows, "R" lists
// them in the saved-session panel, which loads, deletes and closes.
#include "sets_fixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>

namespace {

using namespace setstest;

// Builds on SetsTest with helpers that drive the saved-session feature. cmdClone saves the set.
// Clone rows are counted or listed straight from the bank. List2 is the session list of the panel
// that cmdRecall opens.
class SavedSessions : public SetsTest {
protected:
    // Three answers at the first positions, then the given position shown.
    void playAndStandAt(int standAt)
    {
        // Right, right, wrong at positions 1 to 3 gives the figures that later tests read back as
        // 2 right, 1 wrong, score 67 (two of three).
        choose(rightLetter());
        push("cmdAnswer2");
        next(1);
        choose(rightLetter());
        push("cmdAnswer2");
        next(1);
        choose(wrongLetter());
        push("cmdAnswer2");
        // Two next(1) calls leave the walk on position 3, so next(standAt - 3) ends on standAt.
        // For example, standAt 5 gives next(2) and position 5. Callers pass at least 3.
        next(standAt - 3);
    }
    int cloneRows(const QString& bookmark = {})
    {
        // The default argument is a null QString, which counts every Clone row. Any non-null
        // bookmark counts only that session's rows.
        return bookmark.isNull() ? value("SELECT COUNT(*) FROM Clone").toInt()
                                 : value("SELECT COUNT(*) FROM Clone WHERE Bookmark = ?", {bookmark}).toInt();
    }
    // Each session number appears once, ordered by the ID of its rows, so tests check both which
    // numbers exist and the order they were taken in.
    QStringList bookmarks() { return rowsOf("SELECT DISTINCT Bookmark FROM Clone ORDER BY ID"); }
    QStringList rowsOf(const QString& sql)
    {
        QStringList out;
        // Reads column 0 of every row the bank returns. A null recordset leaves the loop unrun and
        // gives an empty list.
        auto rs = testenv::openBank()->SQLSelect(sql);
        for (; rs && !rs->EOF_(); rs->MoveNext())
            out << rs->cell(0);
        return out;
    }
    void save()
    {
        push("cmdClone");
    }
    plat::Listbox& sessionList() const { return list("List2"); }
    // Opens the panel and chooses the session's row.
    void chooseSession(const QString& bookmark)
    {
        push("cmdRecall");
        // Finds the session by its number in the list's first column. The assertion names the
        // bookmark when the session is not listed.
        const int row = rows(sessionList()).indexOf(bookmark);
        ASSERT_GE(row, 0) << bookmark.toStdString();
        click(sessionList(), row);
    }
};

TEST_F(SavedSessions, SavingWritesOneNumberedRowPerQuestion)
{
    // The padding and the Teach text show that a save trims the question and copies Teach into the
    // session's rows.
    exec("UPDATE Questions SET Question = '  Padded question  ', Teach = 'teach me' WHERE Call = '2'");
    openOn(kFire);
    playAndStandAt(5);
    save();
    EXPECT_EQ(notices().last(), QStringLiteral("Cloning Operation Completed"));
    // One Clone row for each of the Fire chapter's 21 questions, all under the first session
    // number.
    EXPECT_EQ(cloneRows(QStringLiteral("1")), 21);
    EXPECT_EQ(text("lblB"), QStringLiteral("5"));
    // The session-wide columns, joined into one string, take a single distinct value: every row of
    // the session carries the same figures, date and time.
    EXPECT_EQ(value("SELECT COUNT(DISTINCT MarkLast || Right || Wrong || Score || Date || Time) FROM Clone"),
              QStringLiteral("1"));
    // MarkLast holds the position shown at the save, 5.
    EXPECT_EQ(value("SELECT MarkLast FROM Clone LIMIT 1"), QStringLiteral("5"));
    // The figures come from playAndStandAt: 2 right, 1 wrong, 67 per cent.
    EXPECT_EQ(value("SELECT Right || '/' || Wrong || '/' || Score FROM Clone LIMIT 1"), QStringLiteral("2/1/67"));
    EXPECT_EQ(value("SELECT Date FROM Clone LIMIT 1"), text("lblDate"));
    EXPECT_EQ(value("SELECT Time FROM Clone LIMIT 1"), text("lblTime"));
    EXPECT_EQ(value("SELECT Question FROM Clone WHERE Call = '2'"), QStringLiteral("Padded question"));
    EXPECT_EQ(value("SELECT Teach FROM Clone WHERE Call = '2'"), QStringLiteral("teach me"));
    // The rows are written in the bank's order for the chapter, one per question.
    EXPECT_EQ(rowsOf("SELECT Call FROM Clone ORDER BY ID"), bankCalls("SELECT Call FROM Questions WHERE Chapter = "
                                                                      "'Fire Behaviour'"));
    // No saved row lost its option A or took another chapter.
    EXPECT_EQ(value("SELECT COUNT(*) FROM Clone WHERE A = '' OR Chapter <> 'Fire Behaviour'"), QStringLiteral("0"));

    // After a save the user stands where they stood: the question, the
    // position and the session-mark row of position 5.
    EXPECT_EQ(text("txtCall"), QStringLiteral("5"));
    EXPECT_EQ(position(), QStringLiteral("5"));
    EXPECT_EQ(text("txtKey"), QStringLiteral("5"));
    // From position 5, sixteen steps reach the last of 21 questions. Next past it is refused with
    // a notice.
    next(16);
    EXPECT_EQ(text("txtCall"), QStringLiteral("21"));
    push("cmdNext");
    EXPECT_EQ(notices().last(), QStringLiteral("This is the last question."));
}

// A second save records the question shown then as the session's last one.
TEST_F(SavedSessions, ASecondSaveRecordsTheQuestionShownThen)
{
    openOn(kFire);
    playAndStandAt(5);
    save();
    // Two steps back from 5 stand on position 3, which was answered wrong in this session.
    push("cmdPrevious");
    push("cmdPrevious");
    EXPECT_EQ(position(), QStringLiteral("3"));
    EXPECT_EQ(text("txtCall"), QStringLiteral("3"));
    EXPECT_EQ(text("lblX"), QStringLiteral("X")) << "position 3 was answered in this session";
    save();
    // Each save records its own MarkLast: 5 for session 1 and 3 for session 2.
    EXPECT_EQ(rowsOf("SELECT DISTINCT MarkLast FROM Clone ORDER BY ID"), (QStringList{"5", "3"}));
    EXPECT_EQ(position(), QStringLiteral("3"));
    EXPECT_EQ(text("txtCall"), QStringLiteral("3"));
}

TEST_F(SavedSessions, NumbersFollowTheLastStoredSession)
{
    openOn(kVentilation);
    // The level-1 set is smaller than the chapter, so the row count below shows that the set shown
    // is saved, not the whole chapter.
    menu("QuestionsDisplayLevel1QuestionsOnly");
    const int size = count();
    save();
    save();
    save();
    // Three saves take the numbers 1, 2 and 3.
    EXPECT_EQ(bookmarks(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(cloneRows(QStringLiteral("3")), size);

    // The newest deleted: its number comes again. The oldest deleted: it does not.
    chooseSession(QStringLiteral("3"));
    answer({6});
    push("cmdDelete2");
    push("cmdCancel2");
    save();
    EXPECT_EQ(bookmarks(), (QStringList{"1", "2", "3"}));
    // Removing session 1 leaves 2 and 3. The new save takes one past the highest, 4, and 1 is not
    // reused.
    chooseSession(QStringLiteral("1"));
    answer({6});
    push("cmdDelete2");
    push("cmdCancel2");
    save();
    EXPECT_EQ(bookmarks(), (QStringList{"2", "3", "4"}));

    // An empty set saves nothing and takes no number.
    w().FindScene();
    // With every note cleared, the tagged set that FindScene builds on the next line holds no
    // question.
    exec("UPDATE Questions SET Memo = ''");
    w().FindScene();
    ASSERT_EQ(count(), 0);
    // The save still reports completion, but it writes no row and the next number stays unused.
    save();
    EXPECT_EQ(notices().last(), QStringLiteral("Cloning Operation Completed"));
    EXPECT_EQ(bookmarks(), (QStringList{"2", "3", "4"}));
}

TEST_F(SavedSessions, TheListShowsOneRowPerSession)
{
    openOn(kFire);
    save();
    chooseChapter(QString::fromLatin1(kOfficers));
    save();
    // While the panel is open, the drill controls are hidden and Recall and Clone are disabled, so
    // a second save or recall cannot start.
    push("cmdRecall");
    EXPECT_TRUE(shown("CanRecall"));
    EXPECT_FALSE(shown("GroupBox14"));
    EXPECT_FALSE(shown("Canvas1"));
    EXPECT_FALSE(enabled("cmdRecall"));
    EXPECT_FALSE(enabled("cmdClone"));
    // Five columns: the ID in 0, the time in 1, the date in 2, the chapter in 3 and the score in
    // 4.
    EXPECT_EQ(sessionList().ColumnCount(), 5);
    EXPECT_EQ(sessionList().Heading(0), QStringLiteral("ID"));
    EXPECT_EQ(sessionList().Heading(4), QStringLiteral("Score"));
    EXPECT_EQ(rows(sessionList()), (QStringList{"1", "2"}));
    EXPECT_EQ(rows(sessionList(), 3), (QStringList{"Fire Behaviour", "Officer's Duties"}));
    EXPECT_EQ(rows(sessionList(), 1), (QStringList{text("lblTime"), text("lblTime")}));
    EXPECT_EQ(sessionList().Cell(0, 2), text("lblDate"));
    // No row is chosen yet, so Load and Delete stay off.
    EXPECT_FALSE(enabled("cmdLoad"));
    EXPECT_FALSE(enabled("cmdDelete2"));

    // Choosing row 1 fills the ID and chapter fields with session 2 and enables Load and Delete.
    click(sessionList(), 1);
    EXPECT_EQ(text("txtID"), QStringLiteral("2"));
    EXPECT_EQ(text("txtChapter2"), QString::fromLatin1(kOfficers));
    EXPECT_TRUE(enabled("cmdLoad"));
    EXPECT_TRUE(enabled("cmdDelete2"));

    const QImage picture = w().grab().toImage();
    // A screenshot of the panel is written beside the build folder. The test fails if the image
    // cannot be saved.
    EXPECT_TRUE(picture.save(QCoreApplication::applicationDirPath() + QStringLiteral("/../sets_saved_sessions.png")));

    // Cancel hides the panel and brings back the drill controls and buttons.
    push("cmdCancel2");
    EXPECT_FALSE(shown("CanRecall"));
    EXPECT_TRUE(shown("GroupBox14"));
    EXPECT_TRUE(enabled("cmdRecall"));
    EXPECT_TRUE(enabled("cmdClone"));
}

TEST_F(SavedSessions, WithNoSessionTheListHasOneEmptyRowThatCannotBeLoaded)
{
    openOn(kFire);
    push("cmdRecall");
    // With no session stored, the list still holds one row, with an empty ID.
    ASSERT_EQ(sessionList().ListCount(), 1);
    EXPECT_EQ(sessionList().Cell(0, 0), QString());
    click(sessionList(), 0);
    EXPECT_FALSE(enabled("cmdLoad"));
    EXPECT_FALSE(enabled("cmdDelete2"));
    // Double-clicking the empty row asks no question and keeps the 21-question set.
    doubleClick(sessionList(), 0);
    EXPECT_TRUE(questions().isEmpty());
    EXPECT_EQ(count(), 21);
}

TEST_F(SavedSessions, LoadingRestoresTheSetTheFiguresAndTheQuestion)
{
    openOn(kFire);
    // The saved set is the 13 level-1 questions, not the chapter's 21.
    menu("QuestionsDisplayLevel1QuestionsOnly");
    playAndStandAt(5);
    const QString shownCall = text("txtCall");
    const QString shownQuestion = text("txtQuestion");
    save();
    chooseChapter(QString::fromLatin1(kVentilation));
    // Switching chapter resets the figures, so the values read after loading can only have come
    // from the session.
    ASSERT_EQ(text("txtCorrect"), QStringLiteral("0"));

    chooseSession(QStringLiteral("1"));
    // Yes is queued before the double-click, because loading asks for confirmation first.
    answer({6});
    doubleClick(sessionList(), 0);
    EXPECT_EQ(questions().last(), QStringLiteral("Are you sure you would like to resume Saved Session 1? "));
    // The loaded set is the 13 saved rows, with the shown question and the 2/1/67 figures
    // restored.
    EXPECT_EQ(count(), 13);
    EXPECT_EQ(text("txtCall"), shownCall);
    EXPECT_EQ(text("txtQuestion"), shownQuestion);
    EXPECT_EQ(text("txtCorrect"), QStringLiteral("2"));
    EXPECT_EQ(text("txtIncorrect"), QStringLiteral("1"));
    EXPECT_EQ(text("txtScore"), QStringLiteral("67"));
    // The chapter key returns to the one the session was saved under.
    EXPECT_EQ(text("txtK"), QString::fromLatin1(kFire));
    EXPECT_FALSE(shown("CanRecall"));
    EXPECT_TRUE(shown("GroupBox14"));
    EXPECT_TRUE(enabled("cmdClone"));

    // Fault mended: the position is the place of the question in the set.
    EXPECT_EQ(position(), QStringLiteral("5"));
    EXPECT_EQ(text("txtKey"), QStringLiteral("5"));
    // The progress bar spans the loaded set, 13, and position 5 plus eight steps reaches 13.
    EXPECT_EQ(progress().Maximum(), 13);
    next(8);
    EXPECT_EQ(position(), QStringLiteral("13"));
    push("cmdNext");
    EXPECT_EQ(notices().last(), QStringLiteral("This is the last question."));
    // After the refused Next, the recordset still stands on the last row.
    EXPECT_FALSE(w().rs->EOF_());

    // Answers now go into the session's rows, not the bank's questions.
    const QString call = text("txtCall");
    choose(wrongLetter());
    push("cmdAnswer2");
    // The wrong answer marks X in the session's Clone row, and the bank's question stays unmarked.
    EXPECT_EQ(value("SELECT X FROM Clone WHERE Call = ?", {call}), QStringLiteral("X"));
    EXPECT_EQ(value("SELECT X FROM Questions WHERE Call = ?", {call}), QString());
}

TEST_F(SavedSessions, NoToALoadChangesNothing)
{
    openOn(kFire);
    save();
    next(3);
    chooseSession(QStringLiteral("1"));
    // Answer 7 declines the load, so the panel stays open with session 1 still chosen.
    answer({7});
    push("cmdLoad");
    EXPECT_TRUE(shown("CanRecall"));
    EXPECT_EQ(text("txtID"), QStringLiteral("1"));
    push("cmdCancel2");
    // Cancel returns to position 4, where next(3) from position 1 had left the user.
    EXPECT_EQ(position(), QStringLiteral("4"));
    EXPECT_EQ(text("txtCall"), QStringLiteral("4"));
}

// Fault mended: deleting leaves the drill set as it was, and no session stays
// chosen once its rows are gone.
TEST_F(SavedSessions, DeletingLeavesTheDrillSetAndClearsTheChoice)
{
    openOn(kFire);
    save();
    save();
    save();
    next(6);
    chooseSession(QStringLiteral("2"));
    // The first delete is declined. The question was asked, and all 63 rows remain: three sessions
    // of 21.
    answer({7});
    push("cmdDelete2");
    EXPECT_EQ(questions().last(), QStringLiteral("Do you really want to delete Session ID 2? "));
    EXPECT_EQ(cloneRows(), 63);

    // The second delete is confirmed and removes only session 2's rows.
    answer({6});
    push("cmdDelete2");
    EXPECT_EQ(bookmarks(), (QStringList{"1", "3"}));
    EXPECT_EQ(rows(sessionList()), (QStringList{"1", "3"}));
    EXPECT_EQ(text("txtID"), QString());
    EXPECT_EQ(text("txtChapter2"), QString());
    EXPECT_FALSE(enabled("cmdLoad"));
    EXPECT_FALSE(enabled("cmdDelete2"));
    push("cmdLoad");                         // as if still enabled: nothing to load
    // Only the two delete questions were asked. The Load push asked nothing because no session is
    // chosen.
    EXPECT_EQ(questions().size(), 2);

    push("cmdCancel2");
    EXPECT_EQ(count(), 21);
    // The drill set is untouched: still 21 questions, on position 7, where next(6) had left it.
    EXPECT_EQ(position(), QStringLiteral("7"));
    EXPECT_EQ(text("txtCall"), QStringLiteral("7"));
    choose(rightLetter());
    push("cmdAnswer2");
    EXPECT_EQ(text("txtCorrect"), QStringLiteral("1")) << "the question shown can still be answered";
    push("cmdNext");
    EXPECT_EQ(text("txtCall"), QStringLiteral("8"));

    // Delete All, after No and after Yes.
    push("cmdRecall");
    click(sessionList(), 0);
    // No then Yes are queued for the two Delete All pushes that follow.
    answer({7, 6});
    push("cmdDeleteAll");
    // After No, both remaining sessions keep their 42 rows.
    EXPECT_EQ(cloneRows(), 42);
    push("cmdDeleteAll");
    EXPECT_EQ(questions().last(), QStringLiteral("Do you really want to delete all save Sessions? "));
    EXPECT_EQ(cloneRows(), 0);
    // Once every session is gone, the list is empty, unlike the single empty row a freshly opened
    // panel shows.
    EXPECT_EQ(sessionList().ListCount(), 0);
    EXPECT_EQ(text("txtID"), QString());
    EXPECT_FALSE(enabled("cmdLoad"));
    push("cmdCancel2");
    EXPECT_EQ(text("txtCall"), QStringLiteral("8"));
    save();
    // With Clone empty, numbering starts again at 1.
    EXPECT_EQ(bookmarks(), QStringList{"1"});
}

TEST_F(SavedSessions, ChoosingNoRowClearsTheChosenSession)
{
    openOn(kFire);
    save();
    chooseSession(QStringLiteral("1"));
    ASSERT_TRUE(enabled("cmdLoad"));
    // Setting the list index to -1 chooses no row, which clears the chosen session and disables
    // Load and Delete.
    sessionList().setListIndex(-1);
    EXPECT_EQ(text("txtID"), QString());
    EXPECT_EQ(text("txtChapter2"), QString());
    EXPECT_FALSE(enabled("cmdLoad"));
    EXPECT_FALSE(enabled("cmdDelete2"));
}

TEST_F(SavedSessions, AWholeBankSessionLoadsWithTheShownQuestionsChapter)
{
    openOn("All");
    // Thirty steps from position 1 stand on position 31 of the whole bank.
    next(30);
    save();
    chooseSession(QStringLiteral("1"));
    answer({6});
    push("cmdLoad");
    EXPECT_EQ(count(), kBankSize);
    EXPECT_EQ(text("txtCall"), QStringLiteral("31"));
    EXPECT_EQ(position(), QStringLiteral("31"));
    // A session saved under "All" comes back keyed to the chapter of the shown question, kFacades
    // here.
    EXPECT_EQ(text("txtK"), QString::fromUtf8(kFacades));
}

// The chapter functions as the user reaches them in the contents window:
// the chapter chosen in its list, the mode, the destination typed, Commit.
class SessionsAndChapters : public SavedSessions {
protected:
    // Chooses the source chapter by its text in the contents list, presses the mode button and
    // types the destination. The answers are queued before Commit (cmdRename) because the commit
    // asks questions.
    void commitChapter(const char* modeButton, const char* source, const QString& destination,
                       std::initializer_list<int> answers)
    {
        frmContents& c = contentsWindow();
        QStringList chapters;
        for (int i = 0; i < c.List1().ListCount(); ++i)
            chapters << c.List1().List(i);
        const int row = chapters.indexOf(QString::fromUtf8(source));
        // Stops the test, naming the source, when the chapter is not listed.
        ASSERT_GE(row, 0) << source;
        c.List1().setListIndex(row);
        c.push(QLatin1String(modeButton));
        c.txtRename().setText(destination);
        answer(answers);
        c.cmdRename().Push();
    }
    // Loads saved session 1 as the panel does.
    void resumeFirstSession()
    {
        // Chooses session 1 and confirms the load with Yes.
        chooseSession(QStringLiteral("1"));
        answer({6});
        push("cmdLoad");
    }
};

// A chapter's saved session resumes on the question it was saved on after
// the chapter is copied and then merged away into another.
TEST_F(SessionsAndChapters, ASessionOfACopiedAndMergedChapterResumesOnItsQuestion)
{
    openOn(kVentilation);
    // Four steps stand on position 5. Its call and question are kept to compare after the resume.
    next(4);
    const QString call = text("txtCall");
    const QString question = text("txtQuestion");
    save();
    // The drill window closes and events run before the contents window's chapter functions are
    // used.
    push("cmdExit");
    testenv::processEvents();

    commitChapter("cmdCopy", kVentilation, QStringLiteral("Incident Command"), {6});
    // After the copy, merging Ventilation into another chapter leaves no question under
    // Ventilation in the bank.
    commitChapter("cmdMerge", kVentilation, QStringLiteral("Hazardous Materials"), {6});
    ASSERT_EQ(value("SELECT COUNT(*) FROM Questions WHERE Chapter = ?", {QString::fromUtf8(kVentilation)}), "0");

    openOn(kFire);
    // The session resumes from its own rows: the saved question and its Ventilation chapter come
    // back, although the bank no longer holds that chapter.
    resumeFirstSession();
    EXPECT_EQ(text("txtCall"), call);
    EXPECT_EQ(text("txtQuestion"), question);
    EXPECT_EQ(text("txtChapter"), QString::fromUtf8(kVentilation));
}

// A session of the whole bank saved on a copied question resumes on that
// copy, not on the question it was copied from.
TEST_F(SessionsAndChapters, AWholeBankSessionSavedOnACopyResumesOnTheCopy)
{
    contents(QString::fromUtf8(kFire));
    // Copying Ventilation's 20 questions to Incident Command appends them at the end of the bank.
    commitChapter("cmdCopy", kVentilation, QStringLiteral("Incident Command"), {6});

    openOn("All");
    // The last row is the last copy. Its call is kept, and the save is made there.
    push("cmdLast");
    ASSERT_EQ(text("txtChapter"), QStringLiteral("Incident Command")) << "the last copy is the bank's last row";
    const QString call = text("txtCall");
    save();
    push("cmdFirst");

    resumeFirstSession();
    EXPECT_EQ(text("txtChapter"), QStringLiteral("Incident Command"));
    EXPECT_EQ(text("txtCall"), call);
    // The bank grew by the 20 copies, so the last row stands at kBankSize + 20.
    EXPECT_EQ(position(), QString::number(kBankSize + 20));
}

} // namespace
