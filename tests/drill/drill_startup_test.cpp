// The drill window's start-up as a launch from the contents window leaves
// it: the drill set, the first question, the counters, the stopwatch, the
// menus and the text settings; an empty chapter; stale session marks and a
// Mark table too short for the bank.
#include "drill_fixture.h"
#include "platform/Graphics.h"

#include "appearance/PictureResources.h"
#include "drill/frmTeach.h"

#include <QWidget>

namespace {

using drilltest::DrillTest;
using drilltest::kFire;

class DrillStartup : public DrillTest {};

TEST_F(DrillStartup, AChapterShowsItsFirstQuestionWithTheCountersAtZero)
{
    open(kFire);
    EXPECT_EQ(text("txtQuestion"), value("SELECT Question FROM Questions WHERE Chapter = ? AND QNUM = '1'", {kFire}));
    EXPECT_EQ(text("txtChapter"), kFire);
    EXPECT_EQ(text("txtQNUM"), "1");
    // The fixture's fire chapter holds 21 questions, and the progress bar below runs to that
    // count.
    EXPECT_EQ(text("txtCount"), "21");
    // This box holds the count of the whole bank, not of the chapter.
    EXPECT_EQ(text("txtSqlCall"), value("SELECT COUNT(*) FROM Questions"));
    EXPECT_EQ(text("txtK"), kFire);
    EXPECT_EQ(position(), "1");
    EXPECT_EQ(text("txtKey"), "1");
    // Position 1 is not marked, so the mark label is blank.
    EXPECT_EQ(text("lblX"), "");
    for (const char* f : {"txtCount1", "txtCorrect", "txtIncorrect", "txtScore"})
        EXPECT_EQ(text(f), "0") << f;
    EXPECT_EQ(w().ctl<plat::ProgressBar>("ProgressBar1").Maximum(), 21);
    // A locked drill offers Transfer and hides Save, the lock item and the font and colour
    // controls.
    EXPECT_EQ(text("lblState"), "Locked");
    EXPECT_TRUE(shown("cmdTransfer"));
    EXPECT_FALSE(shown("cmdSave2"));
    EXPECT_FALSE(itemShown("QuestionsLockQuestions"));
    EXPECT_FALSE(shown("canFont"));
    EXPECT_FALSE(shown("recTextColor"));
    EXPECT_EQ(text("txtTimer2"), "00:00");
    // Date and time come from the fake clock, so they match its reading exactly.
    EXPECT_EQ(text("lblDate"), plat::LongDate(fakes.clock->when));
    EXPECT_EQ(text("lblTime"), plat::LongTime(fakes.clock->when));
    for (const char* o : {"txtA", "txtB", "txtC", "txtD"})
        EXPECT_TRUE(shown(o)) << o;
    // The popup lists the chapters after its heading, which stays chosen.
    auto& popup = w().ctl<plat::PopupMenu>("cmb1");
    EXPECT_EQ(popup.List(0), "List Of Chapters");
    // The heading plus one row for each chapter in the Chapters table.
    EXPECT_EQ(popup.ListCount(), 1 + value("SELECT COUNT(*) FROM Chapters").toInt());
    EXPECT_EQ(popup.Text(), "List Of Chapters");
    // Start-up shows no message at all.
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
}

TEST_F(DrillStartup, ChoosingAChapterAndLoadingItOpensTheDrillOnIt)
{
    // The contents window opens with no chapter filled in, and the Ventilation row is chosen in
    // its list before the load.
    frmContents& c = contents(QString());
    for (int row = 0; row < c.List1().ListCount(); ++row)
        if (c.List1().List(row) == drilltest::kVentilation)
            c.List1().setListIndex(row);
    c.cmdLoadChapter().Push();
    // The load hides the contents window and opens the drill, which is found through ifOpen.
    drill = plat::ifOpen<frmMain>();
    ASSERT_NE(drill, nullptr);
    EXPECT_TRUE(w().isVisible());
    EXPECT_FALSE(c.isVisible());
    EXPECT_EQ(text("txtK"), drilltest::kVentilation);
    EXPECT_EQ(text("txtChapter"), drilltest::kVentilation);
    EXPECT_EQ(text("txtQNUM"), "1");
    EXPECT_EQ(text("txtCount"), "20");
}

TEST_F(DrillStartup, TheChapterKeyChoosesTheSetAndTheRenumberItem)
{
    struct Case { const char* key; int count; bool all; };
    const int bank = value("SELECT COUNT(*) FROM Questions").toInt();
    // "All" in any case drills the whole bank and offers Renumber Database; a named chapter
    // matches regardless of case, drills only its own questions and offers Renumber Questions
    // instead.
    for (const Case c : {Case{"All", bank, true}, Case{"ALL", bank, true}, Case{"fire behaviour", 21, false},
                         Case{"Officer's Duties", 20, false}, Case{"BUILDING CONSTRUCTION & FAçADES", 20, false}}) {
        SCOPED_TRACE(c.key);
        // Decoded as UTF-8 so the key's "ç" reaches the window intact.
        open(QString::fromUtf8(c.key));
        EXPECT_EQ(text("txtCount").toInt(), c.count);
        EXPECT_EQ(itemShown("RenumberDatabase"), c.all);
        EXPECT_EQ(w().menuItem("RenumberDatabase").Enabled(), c.all);
        EXPECT_EQ(itemShown("RenumberQuestions"), !c.all);
        EXPECT_EQ(w().menuItem("RenumberQuestions").Enabled(), !c.all);
        EXPECT_FALSE(text("txtChapter").isEmpty());
        // Closing and processing events lets the window go before the next key opens a new one.
        w().Close();
        testenv::processEvents();
    }
}

TEST_F(DrillStartup, TheContentsWindowsChapterDecidesTheReviewItem)
{
    // The review item and its bar show for every chapter except All, whatever its case.
    for (const char* chapter : {"All", "all", kFire}) {
        SCOPED_TRACE(chapter);
        frmContents& c = contents(kFire);
        // The drill reads the contents window's chapter box as it starts, so the box is set before
        // the drill opens.
        c.txtChapter().setText(chapter);
        drill = &frmMainWindow();
        const bool review = QString(chapter).compare("All", Qt::CaseInsensitive) != 0;
        EXPECT_EQ(itemShown("OptionsReviewMode"), review);
        EXPECT_EQ(itemShown("bar3"), review);
        w().Close();
        testenv::processEvents();
    }
}

TEST_F(DrillStartup, TheWindowModeMaximisesOrNot)
{
    // Only "Max" in any case maximises; an empty, a "Normal" or an unknown mode leaves the window
    // unmaximised.
    for (const char* mode : {"Max", "MAX", "max", "Normal", "", "Huge"}) {
        SCOPED_TRACE(mode);
        frmContents& c = contents(kFire);
        c.txtDetect().setText(mode);
        frmMain& drill = frmMainWindow();
        EXPECT_EQ(drill.isMaximized(), QString(mode).compare("Max", Qt::CaseInsensitive) == 0);
        drill.Close();
        testenv::processEvents();
    }
}

TEST_F(DrillStartup, TheFirstQuestionsAttachmentsShowTheirButtons)
{
    // Gives the fire chapter's first question a picture, a video and a teach text, each of which
    // brings its own button.
    exec("UPDATE Questions SET Picture = 'fire.jpg', Video = 'fire.mp4', Teach = 'Think of the triangle.' "
         "WHERE Chapter = ? AND QNUM = '1'", {kFire});
    open(kFire);
    EXPECT_TRUE(shown("cmdPicture"));
    EXPECT_TRUE(shown("cmdVideo"));
    EXPECT_TRUE(shown("cmdTeach2"));
    // The movie control stays hidden until the video is asked for.
    EXPECT_FALSE(shown("mov1"));
    EXPECT_EQ(text("txtTeach"), "Think of the triangle.");
    w().Close();
    testenv::processEvents();

    open(drilltest::kVentilation);
    // The Ventilation chapter's first question carries none of these, so all three buttons are
    // hidden.
    EXPECT_FALSE(shown("cmdPicture"));
    EXPECT_FALSE(shown("cmdVideo"));
    EXPECT_FALSE(shown("cmdTeach2"));
}

TEST_F(DrillStartup, TheStoredTextSettingsDressTheQuestionAndOptions)
{
    // The stored font face, size and colour apply to the question, the options and the notes.
    exec("UPDATE Settings1 SET fontmain = 'Courier', fontbold = '17', backcolor = '#1F3A93'");
    open(kFire);
    for (const char* name : {"txtQuestion", "txtA", "txtB", "txtC", "txtD", "txtNotes"}) {
        SCOPED_TRACE(name);
        auto& a = w().ctl<plat::TextArea>(name);
        EXPECT_EQ(a.TextSize(), 17);
        // The stored backcolor sets the text colour of each box.
        EXPECT_EQ(a.TextColor(), QColor(0x1F, 0x3A, 0x93));
        // A face that is not installed is shown in the system face.
        EXPECT_EQ(a.widget()->font().family(), plat::resolveFontFace(QStringLiteral("Courier")));
    }
    EXPECT_EQ(text("txtFont"), "Courier");
    EXPECT_EQ(text("txtFontSize"), "17");
    // "Ok", pushed as the start-up ends, stores them again as they are.
    EXPECT_EQ(setting("fontmain"), "Courier");
    EXPECT_EQ(setting("fontbold"), "17");
    EXPECT_EQ(setting("backcolor").toUpper(), "#1F3A93");
}

TEST_F(DrillStartup, TheSkinDressesTheWindowAndItsLabels)
{
    // For each skin name: the window backdrop, the panel backdrop, and the text colours of the
    // score label and of the stopwatch.
    struct Case { const char* skin; plat::PicturePtr (*window)(); plat::PicturePtr (*panel)(); QRgb score; QRgb status; };
    const Case cases[] = {
        {"Quillmoor 2", &x_QuillmoorNite, &x_QuillmoorNitec, 0xFFFFFF, 0xFFFFFF},
        {"dune", &x_Dune3, &x_Dune3c, 0x000000, 0x000000},
        {"Breakers", &x_breakers, &x_BreakersC, 0xFFFFFF, 0x000000},
        {"Quillmoor 1", &x_Quillmoor13, &x_Whitec, 0x000000, 0x000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        // Matching ignores case ("dune" still finds its pictures) but not spaces.
        contents(kFire).txtSkin().setText(c.skin);
        drill = &frmMainWindow();
        EXPECT_EQ(w().Backdrop(), c.window());
        EXPECT_EQ(w().ctl<plat::Canvas>("Canvas1").Backdrop(), c.panel());
        // The mask drops the alpha byte, so only the red, green and blue parts are compared.
        EXPECT_EQ(w().ctl<plat::Label>("lblCorrect").TextColor().rgb() & 0xFFFFFF, c.score);
        EXPECT_EQ(w().ctl<plat::Label>("txtTimer2").TextColor().rgb() & 0xFFFFFF, c.status);
        w().Close();
        testenv::processEvents();
    }
    // No such skin: the designed look.
    contents(kFire).txtSkin().setText("Dune ");
    // "Dune " differs from "dune" only by its trailing space, yet it matches no skin.
    drill = &frmMainWindow();
    EXPECT_EQ(w().Backdrop(), x_QuillmoorNite());
    EXPECT_EQ(w().ctl<plat::Canvas>("Canvas1").Backdrop(), x_Bluffc());
    EXPECT_EQ(w().ctl<plat::Label>("lblCorrect").TextColor(), QColor(Qt::black));
}

TEST_F(DrillStartup, AnEmptyChapterOpensTheEditorAndAsksToAddQuestions)
{
    // A chapter row with no questions behind it.
    exec("INSERT INTO Chapters (Chapter, Line) VALUES ('Rope Rescue', '')");
    open("Rope Rescue");
    EXPECT_EQ(text("txtQuestion"), "");
    EXPECT_EQ(text("txtChapter"), "Rope Rescue");
    EXPECT_EQ(text("txtCount"), "0");
    // An empty chapter opens in New state, editable and in add mode, with the lock item offered in
    // place of unlock.
    EXPECT_EQ(text("lblState"), "New");
    EXPECT_FALSE(w().ctl<plat::TextArea>("txtQuestion").ReadOnly());
    EXPECT_FALSE(w().ctl<plat::TextField>("txtAnswer").ReadOnly());
    EXPECT_TRUE(shown("txtAnswer"));
    EXPECT_TRUE(itemShown("QuestionsLockQuestions"));
    EXPECT_FALSE(itemShown("QuestionsUnlockQuestions"));
    EXPECT_TRUE(w().AddMode);
    EXPECT_TRUE(fakes.messages->questions.isEmpty()) << "asked only after the window has opened";

    // Yes: the editor stays open.
    fakes.messages->answers = {6};
    // The delayed question is delivered by firing its timer by hand; afterwards the timer is off,
    // so it is asked only once.
    w().ctl<plat::Timer>("Timer8").fire();
    EXPECT_EQ(fakes.messages->questions,
              QStringList{"There are no questions in Chapter Rope Rescue, would you like to add some?"});
    EXPECT_EQ(plat::ifOpen<frmMain>(), drill);
    EXPECT_EQ(w().ctl<plat::Timer>("Timer8").Mode(), 0);
}

TEST_F(DrillStartup, DecliningToAddQuestionsReturnsToTheContents)
{
    exec("INSERT INTO Chapters (Chapter, Line) VALUES ('Rope Rescue', '')");
    frmContents& c = contents("Rope Rescue");
    // The contents window is hidden as a load leaves it, so its reappearance shows the decline
    // took effect.
    c.Hide();
    drill = &frmMainWindow();
    fakes.messages->answers = {7};
    auto& later = w().ctl<plat::Timer>("Timer8");
    ASSERT_EQ(later.Mode(), 1) << "the question waits for the window to open";
    EXPECT_EQ(later.Period(), 10);
    later.fire();
    ASSERT_EQ(fakes.messages->questions.size(), 1);
    // Declining closes the drill, shows the contents window again and adds no question to the
    // chapter.
    EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr);
    EXPECT_TRUE(c.isVisible());
    EXPECT_EQ(value("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Rope Rescue'"), "0");
}

TEST_F(DrillStartup, AMissingBankEndsTheProgramWithANotice)
{
    contents(kFire);
    // The bank goes after the contents window opens but before the drill starts, which then shows
    // a notice, quits once and does not open.
    testenv::removeBank();
    frmMainWindow();
    EXPECT_EQ(fakes.messages->notices, QStringList{testenv::missingBankNotice()});
    EXPECT_EQ(fakes.quit->quits, 1);
    EXPECT_EQ(plat::ifOpen<frmMain>(), nullptr);
}

// Marks left by a session that ended without Exit belong to no session now.
TEST_F(DrillStartup, ANewSessionStartsWithNoMarksFromAnEarlierOne)
{
    // Positions 1 to 3 carry marks as an earlier session could leave them; opening clears them, so
    // the first answer counts.
    exec("UPDATE Mark SET XX = 'X' WHERE CAST(ID AS INTEGER) <= 3");
    open(kFire);
    EXPECT_EQ(markedCount(), 0);
    EXPECT_EQ(text("lblX"), "");
    choose(rightLetter());
    EXPECT_EQ(text("txtCorrect"), "1") << "the first position counts again";
}

// A bank whose questions outnumber the Mark rows gets the missing rows, so
// every position of the whole bank can be marked.
TEST_F(DrillStartup, MarkGainsARowForEveryPositionOfTheBank)
{
    const int bank = value("SELECT COUNT(*) FROM Questions").toInt();
    // Cuts Mark down to 100 rows, so a bank with more questions than that lacks rows for its later
    // positions.
    exec("DELETE FROM Mark WHERE CAST(ID AS INTEGER) > 100");
    open("All");
    // Opening the whole bank fills Mark up to one row per question, numbered up to the bank size
    // and all left blank.
    EXPECT_EQ(value("SELECT COUNT(*) FROM Mark").toInt(), bank);
    EXPECT_EQ(value("SELECT ID FROM Mark ORDER BY rowid DESC LIMIT 1").toInt(), bank);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Mark WHERE XX = ''").toInt(), bank);

    // The last position of the whole bank uses a row added at opening, and confirming there marks
    // it.
    push("cmdLast");
    EXPECT_EQ(position(), QString::number(bank));
    EXPECT_EQ(text("txtKey"), QString::number(bank));
    push("cmdAnswer2");
    EXPECT_EQ(mark(bank), "X");
    EXPECT_EQ(text("lblX"), "X");
}

TEST_F(DrillStartup, AContextualClickMovesOnOnlyWhileLocked)
{
    open(kFire);
    // A plain click leaves the position as it is, while a contextual click moves on, but only
    // while the state reads Locked.
    w().surfaceMouseDown(600, 300, false);
    EXPECT_EQ(position(), "1");
    EXPECT_FALSE(w().surfaceMouseDown(600, 300, true));
    EXPECT_EQ(position(), "2");
    w().ctl<plat::Label>("lblState").setText("Unlocked");
    w().surfaceMouseDown(600, 300, true);
    EXPECT_EQ(position(), "2");
}

} // namespace
