// The drill window's commands that open other windows, the web help, the
// question's picture and the teach-text window, and the Examforge check.
#include "drill_fixture.h"

#include "app/frmAbout.h"
#include "drill/frmImage.h"
#include "drill/frmTeach.h"
#include "platform/Files.h"
#include "printing/frmBuild.h"
#include "review/frmRead.h"
#include "terms/frmTerms.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {

using drilltest::DrillTest;
using drilltest::kFire;

// An empty subclass, so these tests get their own suite name while they reuse the fixture's open,
// push, menu and fakes.
class Commands : public DrillTest {};

// Finds the one open window of type W and checks its title and visibility. An ASSERT here returns
// only from this helper, so the calling test goes on to its next check. The title is passed as the
// failure message so the missing window can be told apart.
template <class W>
void expectOpenWithTitle(const char* title)
{
    W* window = plat::ifOpen<W>();
    ASSERT_NE(window, nullptr) << title;
    EXPECT_EQ(window->Title(), title);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Commands, ButtonsOpenTheirWindowsOnce)
{
    open(kFire);
    push("cmdTerms");
    expectOpenWithTitle<frmTerms>("Terminology Library");
    push("cmdBuild");
    expectOpenWithTitle<frmBuild>("Quillmoor Printing Center");
    push("cmdReview1");
    // The expected title is compared character for character, including its two spaces before the
    // dash.
    expectOpenWithTitle<frmRead>("Review of Chapter  - Fire Behaviour");
    // The pointer is kept so the later press of cmdReview can be checked against it.
    frmRead* first = plat::ifOpen<frmRead>();
    push("cmdReview");
    // cmdReview1 and cmdReview reach the same frmRead, and a second press gives back the very same
    // object instead of a new window.
    EXPECT_EQ(plat::ifOpen<frmRead>(), first) << "a second press brings the same window forward";
    menu("HelpAboutPellwick102");
    expectOpenWithTitle<frmAbout>("About Tarvenor Version 4.0 For Apple");
    EXPECT_EQ(plat::ifOpen<frmMain>(), drill) << "the drill window stays open behind them";
    // None of these commands may bring up a message box.
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
}

TEST_F(Commands, ReviewRefusesTheWholeBank)
{
    // The key is tried in two cases because the refusal must not depend on the case of "All".
    for (const char* key : {"All", "ALL"}) {
        SCOPED_TRACE(key);
        open(key);
        push("cmdReview1");
        push("cmdReview");
        EXPECT_EQ(plat::ifOpen<frmRead>(), nullptr);
        // Each of the two buttons gives one notice, so the same text is expected twice in the
        // list.
        EXPECT_EQ(fakes.messages->notices,
                  QStringList(2, "Cannot Use Review Mode When Selecting All Chapters. Select a single chapter to use "
                                 "this feature"));
        // The notices are cleared and the drill window is closed and its events run out, so the
        // second key starts from an empty list and a fresh window. Without this the second pass
        // would compare four notices.
        fakes.messages->notices.clear();
        w().Close();
        testenv::processEvents();
    }
}

// The menu item is shown by the contents window's chapter alone and asks nothing.
TEST_F(Commands, TheReviewChapterItemOpensReviewModeWithoutTheCheck)
{
    // contents() leaves "All" in both hand-off fields, and then the chapter field alone is set to
    // Fire. The title below still names "All", though the chapter field says Fire.
    frmContents& c = contents("All");
    c.txtChapter().setText(kFire);
    // open() is not used here, so the drill pointer is set by hand. itemShown and menu both act on
    // it.
    drill = &frmMainWindow();
    // Checked first, so a hidden item is never pushed.
    ASSERT_TRUE(itemShown("OptionsReviewMode"));
    menu("OptionsReviewMode");
    expectOpenWithTitle<frmRead>("Review of Chapter  - All");
    EXPECT_TRUE(fakes.messages->notices.isEmpty());
}

TEST_F(Commands, TheHelpMenuOpensTheMakersPages)
{
    open(kFire);
    // The address is read from the services, so the test holds no site of its own.
    const QString site = plat::services().makerSite;
    menu("HelpQuillmoorWebsite");
    menu("HelpDownloadQuillmoorUserGuide");
    menu("Help_Videos");
    // The order of the list follows the order of the pushes. The website item and the user guide
    // item both open UserGuide.pdf, and the video item opens /video1.
    EXPECT_EQ(fakes.desktop->urls,
              (QStringList{site + "/UserGuide.pdf", site + "/UserGuide.pdf", site + "/video1"}));
    // These are the return values of the two action handlers, which are called directly.
    EXPECT_FALSE(w().Help_Videos_Action());
    EXPECT_TRUE(w().EditSelectAll_Action());
}

// No web browser can be started: the address is named, to open by hand.
TEST_F(Commands, TheWebsiteWithoutABrowserIsNamedInANotice)
{
    open(kFire);
    // With this switch off, the fake desktop cannot start a browser.
    fakes.desktop->browser = false;
    menu("HelpQuillmoorWebsite");
    EXPECT_EQ(fakes.messages->notices,
              QStringList{"No web browser could be started to show this page.  Its address, to open by hand, is:\r\r"
                          + plat::services().makerSite + "/UserGuide.pdf"});
}

TEST_F(Commands, ThePictureButtonShowsThePictureAtItsOwnSizeAndHidesIt)
{
    // A temporary application folder with a Pictures subfolder holds a 64 by 48 JPEG. The picture
    // column names a file inside that folder.
    QTemporaryDir app;
    ASSERT_TRUE(QDir(app.path()).mkpath("Pictures"));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(app.filePath("Pictures/pump.jpg"), "JPG"));
    // The usual application folder is saved, to be put back at the end of the test.
    const QString usual = plat::files::applicationFolder();
    plat::files::setApplicationFolder(app.path());
    exec("UPDATE Questions SET Picture = 'pump.jpg' WHERE Chapter = ? AND QNUM = '1'", {kFire});
    // Question 2 gets a name with a path in it, which is used below.
    exec("UPDATE Questions SET Picture = '../pump.jpg' WHERE Chapter = ? AND QNUM = '2'", {kFire});
    open(kFire);

    auto& view = w().ctl<plat::Canvas>("Canvas4");
    // The first press shows the view at the window's origin, at the picture's own size of 64 by
    // 48.
    push("cmdPicture");
    EXPECT_TRUE(view.Visible());
    EXPECT_EQ(view.Left(), 0);
    EXPECT_EQ(view.Top(), 0);
    EXPECT_EQ(view.Width(), 64);
    EXPECT_EQ(view.Height(), 48);
    ASSERT_NE(view.Backdrop(), nullptr);
    // The button toggles the view, so the second press hides it.
    push("cmdPicture");
    EXPECT_FALSE(view.Visible());
    push("cmdPicture");
    // The third press shows the view again, and a click on it returns false and hides it.
    EXPECT_FALSE(view.mouseDown(5, 5));
    EXPECT_FALSE(view.Visible()) << "a click on the picture hides it";

    // A name with a path in it names no picture: the view opens empty and
    // the next press closes it.
    push("cmdNext");
    // cmdNext moves to question 2, the one whose picture name holds a path.
    push("cmdPicture");
    EXPECT_TRUE(view.Visible());
    EXPECT_EQ(view.Backdrop(), nullptr);
    push("cmdPicture");
    EXPECT_FALSE(view.Visible());
    plat::files::setApplicationFolder(usual);
}

TEST_F(Commands, AMissingVideoLeavesThePlayerToBeClosedAgain)
{
    // The video named for question 1 does not exist.
    exec("UPDATE Questions SET Video = 'nowhere.mp4' WHERE Chapter = ? AND QNUM = '1'", {kFire});
    open(kFire);
    push("cmdVideo");
    // The player is shown even without a file, and the next press closes it. The question number
    // stays 1, so nothing moved the drill.
    EXPECT_TRUE(shown("mov1"));
    push("cmdVideo");
    EXPECT_FALSE(shown("mov1"));
    EXPECT_EQ(text("txtQNUM"), "1");
}

TEST_F(Commands, TeachAndImagesOpenTheAttachmentWindows)
{
    // The teach text is written before the window opens, so the teach window's txtTeach loads it.
    exec("UPDATE Questions SET Teach = 'Water absorbs heat.' WHERE Chapter = ? AND QNUM = '1'", {kFire});
    open(kFire);
    push("cmdTeach");
    expectOpenWithTitle<frmTeach>("Enter Teach Text");
    EXPECT_EQ(plat::ifOpen<frmTeach>()->ctl<plat::TextArea>("txtTeach").Text(), "Water absorbs heat.");
    push("cmdImage");
    expectOpenWithTitle<frmImage>("Add Images And Videos To Questions");
}

// The Examforge panel's Answer stores the question shown, then grades the
// chosen option and counts it whether or not the position was answered.
TEST_F(Commands, TheExamforgeAnswerStoresThenGradesEveryTime)
{
    open(kFire, "Bypass Answer Button");
    // cmdTransfer shows the Examforge panel. Its List1 holds one row for each row of Chapters.
    push("cmdTransfer");
    ASSERT_TRUE(shown("grpExamforge"));
    EXPECT_EQ(w().ctl<plat::Listbox>("List1").ListCount(), value("SELECT COUNT(*) FROM Chapters").toInt());
    // The bank-wide number is saved before answering, so the later column reads name this
    // question.
    const QString call = text("txtCall");
    w().ctl<plat::RadioButton>("optA").setValue(true);   // graded and confirmed once
    // The figure is read after the grading done by choosing, so each press of Answer must add
    // exactly one.
    const QString after = text(rightLetter() == "A" ? "txtCorrect" : "txtIncorrect");
    push("cmdAnswer");
    push("cmdAnswer");
    EXPECT_EQ(text(rightLetter() == "A" ? "txtCorrect" : "txtIncorrect").toInt(), after.toInt() + 2);
    // The count reaches 3: one from choosing in Bypass mode, and one from each of the two presses.
    EXPECT_EQ(text("txtCount1"), "3");
    EXPECT_EQ(column("XX", call), "X");
    EXPECT_EQ(column("Remember", call), "X");
    EXPECT_EQ(column("Snoop", call), "A");
    EXPECT_TRUE(shown("txtAnswer"));
    EXPECT_TRUE(shown("txtSA"));
    // The single mark comes from the choice, which Bypass mode confirms. The two Answer presses
    // add no mark.
    EXPECT_EQ(markedCount(), 1) << "the check writes no session mark";
    EXPECT_FALSE(w().ctl<plat::PushButton>("cmdSave").Enabled());
}

} // namespace
