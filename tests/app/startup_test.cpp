// The program's start: the start-up window, its hand-over to the contents
// window (by the button or by the timer), "Exit", and a bank that is missing.
#include "app/Program.h"
#include "app/frmSplash.h"
#include "contents/frmContents.h"
#include "platform/Files.h"
#include "platform/SpellKit.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>

namespace {

// Hashes the bank file's bytes with SHA-256, so a test can take a digest before an action and
// compare it after to show the file is byte-for-byte the same.
QByteArray bankDigest()
{
    QFile f(data::bankPath());
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Sends only a key press, with no release, straight to the target through sendEvent, so it is
// handled before the call returns; `text` carries the character the key types.
void pressKey(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
}

// Every test here opens the program through start() after this fixture's SetUp has run.
class StartUp : public testenv::ProgramTest {
protected:
    void SetUp() override
    {
        // The spell kit is put back to unprepared with 9 suggestions so the start-up's own effect
        // shows: prepared with 5 afterwards, and not a state left over from an earlier test.
        ProgramTest::SetUp();
        plat::spellKit().unprepare();
        plat::spellKit().setMaxSuggestions(9);
    }
    frmSplash& start()
    {
        // EXPECT_NE rather than ASSERT_NE, because gtest's ASSERT macros only work in functions
        // that return void.
        app::openProgram();
        frmSplash* splash = plat::ifOpen<frmSplash>();
        EXPECT_NE(splash, nullptr);
        return *splash;
    }
};

TEST_F(StartUp, OpensTheStartUpWindowAloneWithDictionaryBankAndSound)
{
    frmSplash& splash = start();

    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.Title(), QString());
    EXPECT_EQ(splash.Width(), 850);
    EXPECT_EQ(splash.Height(), 631);
    EXPECT_EQ(plat::ifOpen<frmContents>(), nullptr) << "nothing but the start-up window opens at start";
    EXPECT_FALSE(splash.menuWidget() && splash.menuWidget()->isVisible()) << "no menu bar while it is in front";
    EXPECT_EQ(splash.minimumSize(), splash.maximumSize()) << "it cannot be resized";

    EXPECT_TRUE(plat::spellKit().prepared());
    // Expects 5, not the 9 set in SetUp, which shows the start-up set this value itself.
    EXPECT_EQ(plat::spellKit().maxSuggestions(), 5);
    ASSERT_TRUE(splash.QZ7CD);
    EXPECT_TRUE(splash.QZ7CD->connected());
    // The one sound played must be the chime file found in the application folder.
    const QString chime = plat::files::childOf(plat::files::applicationFolder(), QStringLiteral("splash1.aif"));
    EXPECT_EQ(fakes.desktop->sounds, QStringList{chime});
    EXPECT_TRUE(QFile::exists(chime)) << "the build makes the chime";
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
    EXPECT_EQ(splash.Timer1().Mode(), 1);
    EXPECT_EQ(splash.Timer1().Period(), 15000);
}

TEST_F(StartUp, ShowsSixControlsAndKeepsTheDeveloperControlsHidden)
{
    frmSplash& splash = start();
    QStringList shown;
    for (const auto& c : splash.controls())
        if (c->widget() && c->widget()->isVisible())
            shown << c->Name();
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"Canvas4", "MoviePlayer1", "StaticText21", "StaticText26", "cmdExit", "cmdLaunch"}));
    EXPECT_EQ(splash.StaticText21().Text(), "Apple Macintosh");
    EXPECT_EQ(splash.StaticText26().Text(), "Build 3.03");
    EXPECT_TRUE(splash.Canvas4().Image()) << "the start-up picture";

    // Developer controls are checked after a launch, so they must stay hidden once the start-up
    // window has handed over as well.
    splash.push("cmdLaunch");
    for (const char* name : {"EditField1", "cmdEncrypt", "PushButton1"})
        EXPECT_FALSE(splash.findControl(name)->Visible()) << name;
}

TEST_F(StartUp, EncryptAndDecryptLeaveTheBankAsItWas)
{
    frmSplash& splash = start();
    // The encrypt and decrypt buttons are pushed in turn; the bank's digest must match and the
    // Questions table must still be readable.
    const QByteArray before = bankDigest();
    splash.cmdEncrypt().Push();
    splash.PushButton1().Push();
    EXPECT_EQ(bankDigest(), before);
    EXPECT_TRUE(testenv::openBank()->SQLSelect("SELECT COUNT(*) AS n FROM Questions"));
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
}

TEST_F(StartUp, LaunchShowsTheContentsWindowAndRetiresTheStartUpWindow)
{
    frmSplash& splash = start();
    splash.cmdLaunch().Push();

    frmContents* contents = plat::ifOpen<frmContents>();
    ASSERT_NE(contents, nullptr);
    EXPECT_TRUE(contents->isVisible());
    EXPECT_TRUE(contents->opened()) << "its start-up ran before it was shown";
    // A launch from the button only hides the start-up window, so ifOpen still finds the same
    // object; the timer test below expects it closed instead.
    EXPECT_EQ(plat::ifOpen<frmSplash>(), &splash) << "hidden, not closed";
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(fakes.desktop->soundStops, 1);
    EXPECT_EQ(splash.Timer1().Mode(), 0) << "no timed launch follows";
    EXPECT_EQ(fakes.quit->quits, 0);
}

TEST_F(StartUp, TimerLaunchesAndClosesTheStartUpWindow)
{
    frmSplash& splash = start();
    splash.Timer1().fire();

    frmContents* contents = plat::ifOpen<frmContents>();
    ASSERT_NE(contents, nullptr);
    EXPECT_TRUE(contents->isVisible());
    EXPECT_EQ(plat::ifOpen<frmSplash>(), nullptr) << "closed, not merely hidden";
    EXPECT_EQ(fakes.desktop->soundStops, 1);
    // After the timer's launch the contents window is the only open window.
    EXPECT_EQ(plat::openWindows().size(), 1u);
}

TEST_F(StartUp, ExitQuitsBeforeAnyContentsWindowExists)
{
    // The digest is taken before start(), so opening the program and then pushing Exit must
    // together leave the bank file unchanged.
    const QByteArray before = bankDigest();
    frmSplash& splash = start();
    splash.cmdExit().Push();
    EXPECT_EQ(fakes.quit->quits, 1);
    EXPECT_TRUE(plat::quitRequested());
    EXPECT_EQ(plat::ifOpen<frmContents>(), nullptr);
    EXPECT_EQ(bankDigest(), before);
}

TEST_F(StartUp, ReturnAndEscapePushNothing)
{
    frmSplash& splash = start();
    for (int key : {Qt::Key_Return, Qt::Key_Escape})
        pressKey(&splash, key, key == Qt::Key_Return ? QStringLiteral("\r") : QString(QChar(27)));
    EXPECT_EQ(plat::ifOpen<frmContents>(), nullptr);
    EXPECT_EQ(fakes.quit->quits, 0);
}

TEST_F(StartUp, DeveloperFieldShowsTheKeyCode)
{
    frmSplash& splash = start();
    // 'A' has character code 65, and the field shows that code as a notice; keyDown returns false
    // for it.
    EXPECT_FALSE(splash.EditField1().keyDown(QStringLiteral("A")));
    EXPECT_EQ(fakes.messages->notices, QStringList{"65"});
}

TEST_F(StartUp, MissingBankIsReportedByTheContentsWindowOnLaunch)
{
    // With the bank gone, the start-up still plays its single sound and stays silent; the notice
    // comes only from the launch, followed by a quit.
    testenv::removeBank();
    frmSplash& splash = start();
    EXPECT_TRUE(fakes.messages->shown.isEmpty()) << "the start-up window says nothing";
    EXPECT_EQ(fakes.desktop->sounds.size(), 1);

    splash.cmdLaunch().Push();
    EXPECT_EQ(fakes.messages->shown, QStringList{testenv::missingBankNotice()});
    EXPECT_EQ(fakes.quit->quits, 1);
    EXPECT_EQ(plat::ifOpen<frmContents>(), nullptr) << "no half-built contents window is left";
    EXPECT_FALSE(splash.isVisible());
}

// Without the dictionary folder or the chime the start goes on quietly: the
// kit stays unprepared and no message is shown.
TEST_F(StartUp, MissingRunTimeFilesAreNotReported)
{
    QTemporaryDir bare;
    // An empty temporary folder stands in for the application folder, so neither the dictionary
    // nor the chime is found there; `bare` deletes the folder when the test ends, after the reset
    // on the last line.
    plat::files::setApplicationFolder(bare.path());
    frmSplash& splash = start();
    EXPECT_FALSE(plat::spellKit().prepared());
    EXPECT_EQ(plat::spellKit().maxSuggestions(), 5);
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
    EXPECT_TRUE(splash.isVisible());
    splash.cmdLaunch().Push();
    EXPECT_NE(plat::ifOpen<frmContents>(), nullptr);
    plat::files::setApplicationFolder(QString());
}

} // namespace
