// MenuBar1's commands as the user chooses them in the contents window, and
// the ways out of the window: Escape, its close box, File > Quit.
#include "ContentsTest.h"
#include "app/frmAbout.h"
#include "platform/Menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace {

using contentstest::ContentsTest;

// SHA-256 of the bank file's bytes; compared before and after a command to show the command did
// not write the bank.
QByteArray bankDigest()
{
    QFile f(data::bankPath());
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

struct Command {
    const char* item;
    const char* url;      // "" none; else appended to the maker's site ("/" = the root)
    // Expects a quit request from both the fake quit counter and plat::quitRequested.
    bool quits;
    bool about;
};
void PrintTo(const Command& c, std::ostream* os) { *os << c.item; }

class MenuCommand : public ContentsTest, public ::testing::WithParamInterface<Command> {};

TEST_P(MenuCommand, DoesWhatItSays)
{
    const Command c = GetParam();
    frmContents& w = open();
    const QByteArray before = bankDigest();
    w.menuItem(c.item).Push();

    // For Help_User_Guide the expected list is {site + "/UserGuide.pdf"}; "/" expects the site
    // alone, and an empty url expects no address opened.
    const QString site = plat::services().makerSite;
    const QString path = QString::fromUtf8(c.url);
    const QStringList urls = path.isEmpty() ? QStringList() : QStringList{path == "/" ? site : site + path};
    EXPECT_EQ(fakes.desktop->urls, urls);
    EXPECT_EQ(fakes.quit->quits > 0, c.quits);
    EXPECT_EQ(plat::quitRequested(), c.quits);
    EXPECT_EQ(plat::ifOpen<frmAbout>() != nullptr, c.about);
    EXPECT_TRUE(fakes.messages->shown.isEmpty()) << "no command asks or tells anything";
    // An unchanged digest means the command left the bank file untouched.
    EXPECT_EQ(bankDigest(), before);
    EXPECT_TRUE(w.isVisible());
}

// Options_Upgrade is expected to do nothing observable: no address, no quit, no window.
INSTANTIATE_TEST_SUITE_P(MenuBar1, MenuCommand,
                         ::testing::Values(Command{"AccessC", "/", false, false},
                                           Command{"Help_User_Guide", "/UserGuide.pdf", false, false},
                                           Command{"HelpAccessInstructionVideos", "/video1", false, false},
                                           Command{"HelpAboutMorrowfield", "", false, true},
                                           Command{"FileQuit", "", true, false},
                                           Command{"FileEnd", "", true, false},
                                           Command{"Options_Upgrade", "", false, false}),
                         testenv::CaseName());

// No web browser can be started: each web command names its address in a
// notice, so that the user can open it by hand.
TEST_F(ContentsTest, WebCommandsWithoutABrowserNameTheirAddress)
{
    frmContents& w = open();
    // Makes the fake desktop fail to open any address, as if no browser could start.
    fakes.desktop->browser = false;
    const QString site = plat::services().makerSite;
    const std::pair<const char*, QString> pages[] = {{"AccessC", site},
                                                     {"Help_User_Guide", site + "/UserGuide.pdf"},
                                                     {"HelpAccessInstructionVideos", site + "/video1"}};
    for (const auto& [item, url] : pages) {
        SCOPED_TRACE(item);
        // Cleared on each pass so every item is checked against its own notice only.
        fakes.messages->notices.clear();
        w.menuItem(item).Push();
        // The address follows two carriage returns and is compared exactly.
        EXPECT_EQ(fakes.messages->notices,
                  QStringList{"No web browser could be started to show this page.  Its address, to open by hand, "
                              "is:\r\r" + url});
    }
    EXPECT_TRUE(w.isVisible());
}

TEST_F(ContentsTest, MenuBarHasFileOptionsHelpAndQuitOnCtrlQ)
{
    frmContents& w = open();
    EXPECT_EQ(w.FileMenu().Text(), "&File");
    EXPECT_EQ(w.OptionsMenu().Text(), "Options");
    EXPECT_EQ(w.mnuHelp().Text(), "Help");
    EXPECT_EQ(w.FileQuit().KeyboardShortcut(), "Ctrl+Q");
    EXPECT_TRUE(w.Options_Upgrade().Enabled());
    // Every item, including mnuMax and mnuNormal, which the parameter cases don't push, must have
    // a handler.
    for (const char* item : {"AccessC", "HelpAccessInstructionVideos", "Help_User_Guide", "mnuMax", "mnuNormal",
                             "FileQuit", "FileEnd", "Options_Upgrade", "HelpAboutMorrowfield"})
        EXPECT_TRUE(w.hasMenuHandler(item)) << item;
}

// File > Quit is the platform's own quit command: the application menu's
// quit place and the standard quit key.
TEST_F(ContentsTest, FileQuitCarriesTheQuitRoleAndStandardShortcut)
{
    frmContents& w = open();
    QAction* quit = w.FileQuit().action();
    EXPECT_EQ(quit->menuRole(), QAction::QuitRole);
    // keyBindings may be empty where the platform has no standard quit key; Ctrl+Q is then
    // expected instead.
    const QList<QKeySequence> standard = QKeySequence::keyBindings(QKeySequence::Quit);
    EXPECT_EQ(quit->shortcuts(), standard.isEmpty() ? QList<QKeySequence>{QKeySequence("Ctrl+Q")} : standard);
    // Only FileQuit may carry QuitRole, so no other item is moved into the application menu's quit
    // place.
    for (const auto& item : w.menuBarObject()->items())
        if (item->Name() != QLatin1String("FileQuit")) {
            EXPECT_NE(item->action()->menuRole(), QAction::QuitRole) << qPrintable(item->Name());
        }
}

TEST_F(ContentsTest, AboutTwiceLeavesOneAboutWindow)
{
    frmContents& w = open();
    w.HelpAboutMorrowfield().Push();
    frmAbout* first = plat::ifOpen<frmAbout>();
    // Moved away from where it opened, so a second push that recreated or repositioned the window
    // would change pos().
    first->move(first->pos() + QPoint(40, 30));
    const QPoint moved = first->pos();
    w.HelpAboutMorrowfield().Push();
    EXPECT_EQ(plat::ifOpen<frmAbout>(), first);
    EXPECT_EQ(first->pos(), moved);
}

TEST_F(ContentsTest, EscapeAnywhereQuitsThroughExit)
{
    frmContents& w = open();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    // Sent to a text field, not the window, so Escape must work whichever control has focus.
    QCoreApplication::sendEvent(w.txtChapter().widget(), &escape);
    EXPECT_EQ(fakes.quit->quits, 1);
}

TEST_F(ContentsTest, ReturnPushesNoHiddenDefaultButton)
{
    frmContents& w = open();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(w.txtChapter().widget(), &enter);
    EXPECT_EQ(fakes.quit->quits, 0);
    // Exactly one window stays open: the contents window, with nothing opened by Return.
    EXPECT_EQ(plat::openWindows().size(), 1u);
}

TEST_F(ContentsTest, ExitButtonQuits)
{
    frmContents& w = open();
    w.cmdExit().Push();
    EXPECT_EQ(fakes.quit->quits, 1);
}

// On Linux the contents window is the program's last window: its close box
// ends the run rather than leaving a program with nothing on screen.
TEST_F(ContentsTest, CloseBoxQuitsTheProgram)
{
    frmContents& w = open();
    // Closing the window must request one quit and leave no contents window open.
    w.close();
    EXPECT_EQ(fakes.quit->quits, 1);
    EXPECT_EQ(plat::ifOpen<frmContents>(), nullptr);
}

TEST_F(ContentsTest, ReopenedWindowCarriesOneModeSuffix)
{
    // Close, then process events so the close completes before reopening; the new title must carry
    // " - Normal" exactly once.
    open().Close();
    testenv::processEvents();
    frmContents& again = open();
    EXPECT_EQ(again.Title(), QString(frmContents::kTitle) + " - Normal");
}

} // namespace
