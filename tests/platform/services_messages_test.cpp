/*
 * Checks the platform services in two forms. installFakes puts recording fakes in place of the
 * message, dialog, desktop, clock and quit services: each call is logged, and answers come from
 * queued values. The real Qt message service is answered by whenBoxOpens, which must be set up
 * before the call that opens a box, because that call blocks in the box's modal loop until a
 * button is pressed. Further tests cover locale long dates and times, the system clock, the font
 * family list and face lookup, and the path helpers in plat::files.
 */
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/RealServices.h"
#include "platform/Services.h"
#include "platform/SystemFont.h"
#include "platform/Window.h"
#include "platform/testing/Fakes.h"
#include "support/TestEnv.h"
#include "support/TestFonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(FakeMessages, AnswersFromTheQueueThenTheCallbackThenYes)
{
    // Queued answers are used first and in order. Once the queue is empty and no callback is set,
    // the answer is 6. A callback set later decides each answer from the box's text.
    auto fakes = plat::testing::installFakes();
    fakes.messages->answers = {7, 6};
    EXPECT_EQ(plat::MsgBoxQuestion(QStringLiteral("Delete this question?")), 7);
    EXPECT_EQ(plat::MsgBoxQuestion(QStringLiteral("Sure?")), 6);
    EXPECT_EQ(plat::MsgBoxQuestion(QStringLiteral("Again?")), 6);
    fakes.messages->answer = [](const QString& text) { return text.contains(QLatin1String("Quit")) ? 7 : 6; };
    EXPECT_EQ(plat::MsgBoxQuestion(QStringLiteral("Quit now?")), 7);
    plat::MsgBox(QStringLiteral("Saved."));
    // Every box's text is recorded in shown, in order. Notices and questions are also kept apart:
    // four questions and one notice here.
    EXPECT_EQ(fakes.messages->shown,
              (QStringList{QStringLiteral("Delete this question?"), QStringLiteral("Sure?"), QStringLiteral("Again?"),
                           QStringLiteral("Quit now?"), QStringLiteral("Saved.")}));
    EXPECT_EQ(fakes.messages->notices, QStringList{QStringLiteral("Saved.")});
    EXPECT_EQ(fakes.messages->questions.size(), 4);
}

TEST(FakeServices, DesktopDialogsClockAndQuitAreRecorded)
{
    auto fakes = plat::testing::installFakes();
    plat::ShowURL(QStringLiteral("https://www.quillmoor.example/help"));
    EXPECT_EQ(fakes.desktop->urls, QStringList{QStringLiteral("https://www.quillmoor.example/help")});

    // The first open returns the queued file. With the queue empty, the second returns an empty
    // string. Each request is recorded as title, filter and folder joined by bars.
    fakes.dialogs->files = {QStringLiteral("/tmp/pic.jpg")};
    auto& dialogs = *plat::services().dialogs;
    EXPECT_EQ(dialogs.openFile(QStringLiteral("Choose Picture"), QStringLiteral("JPEG (*.jpg *.jpeg)"), QStringLiteral("/app/pictures")),
              QStringLiteral("/tmp/pic.jpg"));
    EXPECT_EQ(dialogs.openFile(QString(), QString(), QString()), QString());
    EXPECT_EQ(fakes.dialogs->fileRequests.value(0), QStringLiteral("Choose Picture|JPEG (*.jpg *.jpeg)|/app/pictures"));
    QColor colour = Qt::black;
    // A nullopt entry is a cancelled chooser: selectColor returns false and leaves the colour as
    // it was.
    fakes.dialogs->colours = {QColor(10, 20, 30), std::nullopt};
    EXPECT_TRUE(dialogs.selectColor(colour, QStringLiteral("Choose a color")));
    EXPECT_EQ(colour, QColor(10, 20, 30));
    EXPECT_FALSE(dialogs.selectColor(colour, QStringLiteral("Choose a color")));
    EXPECT_EQ(colour, QColor(10, 20, 30));

    // 5,000,000 plus advance(250) reads back as 5,000,250, so advance counts microseconds.
    fakes.clock->micros = 5'000'000;
    fakes.clock->advance(250);
    EXPECT_EQ(plat::Microseconds(), 5'000'250);
    EXPECT_EQ(plat::Now(), fakes.clock->when);

    EXPECT_FALSE(plat::quitRequested());
    // Quit sets a flag that stays set until resetQuitRequest clears it, and the fake counts each
    // Quit.
    plat::Quit();
    EXPECT_TRUE(plat::quitRequested());
    EXPECT_EQ(fakes.quit->quits, 1);
    plat::resetQuitRequest();
    EXPECT_FALSE(plat::quitRequested());
}

// The long time leaves out the time zone.
TEST(LongDateAndTime, FollowTheLocalesLongFormat)
{
    // The seconds differ from the minutes, so ":26:53" can only match the time's own minutes and
    // seconds.
    const QDateTime when(QDate(2024, 3, 14), QTime(21, 26, 53));
    EXPECT_EQ(plat::LongDate(when), QLocale().toString(when.date(), QLocale::LongFormat));
    EXPECT_TRUE(plat::LongDate(when).contains(QLatin1String("2024")));
    // The default locale is saved before the loop and restored at the end, so later tests see it
    // unchanged.
    const QLocale before;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        const QString zoneless = plat::LongTime(when);
        // LongTime must be a leading part of the locale's long time format: the same text with the
        // zone cut off, and no trailing space left behind.
        EXPECT_TRUE(QLocale().toString(when.time(), QLocale::LongFormat).startsWith(zoneless)) << zoneless.toStdString();
        EXPECT_EQ(zoneless.trimmed(), zoneless);
        EXPECT_TRUE(zoneless.contains(QLatin1String(":26:53"))) << zoneless.toStdString();
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(plat::LongTime(when), QStringLiteral("9:26:53 PM"));
    QLocale::setDefault(before);
}

TEST(SystemClock, MicrosecondsNeverRunBackwards)
{
    plat::SystemClock clock;
    // Two reads in a row; the first is not negative, and the second is never less than the first.
    const qint64 a = clock.microseconds();
    const qint64 b = clock.microseconds();
    EXPECT_GE(a, 0);
    EXPECT_GE(b, a);
}

// The real message boxes, answered by pressing their buttons as a user would.
template <typename Check>
void whenBoxOpens(Check check)
{
    // A zero-delay timer runs only once the event loop turns, which happens inside the modal box's
    // loop. That is why the check finds the box as the active modal widget. A failed ASSERT there
    // leaves only the lambda.
    QTimer::singleShot(0, [check] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        check(*box);
    });
}

TEST(QtMessageService, QuestionHasYesNoAQuestionIconNoTitleAndLineBreaks)
{
    plat::QtMessageService service;
    whenBoxOpens([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), QString());
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_EQ(box.text(), QStringLiteral("Delete the chapter?\nIt cannot be undone."));
        EXPECT_TRUE(box.button(QMessageBox::Yes));
        EXPECT_TRUE(box.button(QMessageBox::No));
        box.button(QMessageBox::No)->click();
    });
    // The \r in the text reaches the box as \n. Pressing No returns 7 and pressing Yes returns 6.
    EXPECT_EQ(service.question(QStringLiteral("Delete the chapter?\rIt cannot be undone.")), 7);

    whenBoxOpens([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(service.question(QStringLiteral("Again?")), 6);
}

TEST(QtMessageService, NoticeHasOneButton)
{
    plat::QtMessageService service;
    int buttons = -1;
    whenBoxOpens([&buttons](QMessageBox& box) {
        // The buttons are counted before one is clicked. The \r\n reaches the box as a single \n.
        buttons = int(box.buttons().size());
        EXPECT_EQ(box.text(), QStringLiteral("Line one\nLine two"));
        box.buttons().first()->click();
    });
    service.notice(QStringLiteral("Line one\r\nLine two"));
    EXPECT_EQ(buttons, 1);
}

// A name the user typed or a bank stored goes into a box as it is: markup in
// it is shown, never obeyed (no heading, no picture read from a file).
TEST(QtMessageService, BoxesShowMarkupAsTyped)
{
    // The text holds an image tag, a heading, an entity and bold markup. checkPlain requires
    // plain-text format and the name appearing unchanged in the box.
    const QString name = QStringLiteral("<img src=\"/no/such/picture.jpg\"><h1>BIG</h1> &amp; <b>bold</b>");
    plat::QtMessageService service;
    const auto checkPlain = [&name](QMessageBox& box) {
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_TRUE(box.text().contains(name));
        box.buttons().first()->click();
    };
    whenBoxOpens(checkPlain);
    service.notice(QStringLiteral("You already have a chapter named ") + name + QStringLiteral("."));
    whenBoxOpens(checkPlain);
    service.question(QStringLiteral("Do you really want to delete chapter ") + name + QStringLiteral("?"));
}

// A box belongs to no window: the window in front when it opened may close
// under it (a timer's work) and the box stays up until it is answered.
TEST(QtMessageService, ABoxStaysUpWhenTheWindowBehindItCloses)
{
    auto* behind = new plat::Window(QStringLiteral("frmBehind"), 300, 200);
    behind->Show();
    testenv::processEvents();
    plat::QtMessageService service;
    bool stillUp = false;
    // The outer timer closes the window from inside the box's loop. The inner timer checks on a
    // later pass that a modal box is still up, then answers it so that notice returns.
    QTimer::singleShot(0, [&] {
        behind->Close();
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            stillUp = box != nullptr;
            if (box)
                box->buttons().first()->click();
        });
    });
    service.notice(QStringLiteral("Cannot open the database.  Aborting."));
    EXPECT_TRUE(stillUp);
}

// When a box closes, the window in front when it opened is active again,
// not whichever window the platform picks.
TEST(QtMessageService, TheFrontWindowIsActiveAgainAfterABox)
{
    plat::Window back(QStringLiteral("frmBack"), 300, 200);
    plat::Window front(QStringLiteral("frmFront"), 300, 200);
    back.Show();
    front.Show();
    testenv::processEvents();
    // The front window must be active before the box opens; the final check needs this to mean
    // anything.
    ASSERT_EQ(QApplication::activeWindow(), &front);
    plat::QtMessageService service;
    whenBoxOpens([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(service.question(QStringLiteral("Resume?")), plat::kYes);
    testenv::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &front);
}

TEST(QtDesktopService, MissingSoundIsSilentAndFontsAreListed)
{
    plat::QtDesktopService desktop;
    // A missing file and an empty path both return quietly, and stopSound is called with nothing
    // playing.
    desktop.playSound(QStringLiteral("/nonexistent/splash1.aif"));
    desktop.playSound(QString());
    desktop.stopSound();
    EXPECT_FALSE(desktop.fonts().isEmpty());
}

// A copy of an installed face made by another foundry: the same family name,
// another maker's tag in its OS/2 table.
QByteArray fromAnotherFoundry(const QString& path)
{
    // An unreadable file or a font without an OS/2 table gives an empty array, and the test then
    // skips.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray font = file.readAll();
    const int os2 = testenv::fontTable(font, "OS/2");
    if (os2 < 0)
        return {};
    font.replace(os2 + 58, 4, "Tarv");
    return font;
}

// The typeface lists show each family once, by its name, however many
// foundries make it; a face stored with a foundry's tag is still that face.
TEST(QtDesktopService, FontsListEachFamilyOnceByItsName)
{
    const QByteArray copy = fromAnotherFoundry(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"));
    if (copy.isEmpty())
        GTEST_SKIP() << "no DejaVu Serif on this machine";
    const int added = QFontDatabase::addApplicationFontFromData(copy);
    ASSERT_GE(added, 0);
    const QString family = QStringLiteral("DejaVu Serif");
    // With the copy added, the family name appears more than once in the database's list.
    ASSERT_GT(QFontDatabase::families().filter(family).size(), 1) << "two foundries of one family installed";

    const QStringList fonts = plat::QtDesktopService().fonts();
    // fonts() holds the family exactly once and no name carrying a bracketed " [" suffix.
    EXPECT_EQ(fonts.count(family), 1);
    EXPECT_TRUE(fonts.filter(QStringLiteral(" [")).isEmpty()) << fonts.filter(QStringLiteral(" [")).join(QLatin1Char(','))
                                                                       .toStdString();
    // The bare name and the same name with a bracketed tag both resolve to a face of that family.
    for (const QString& stored : {family, family + QStringLiteral(" [PfEd]")})
        EXPECT_EQ(plat::familyName(QFontInfo(QFont(plat::resolveFontFace(stored))).family()), family) << stored.toStdString();
    // The copy is removed so it does not stay in the font database after this test.
    QFontDatabase::removeApplicationFont(added);
}

TEST(Files, ChildOfTakesOnlyBareNames)
{
    QTemporaryDir dir;
    struct Case { QString name; bool accepted; };
    const Case cases[] = {
        {QStringLiteral("pic.jpg"), true},
        {QStringLiteral("no such file.jpg"), true},   // an item may name a file not there
        {QStringLiteral("Engine Co's notes"), true},
        {QStringLiteral("../x"), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("."), false},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("a\\b"), false},
        {QStringLiteral("/etc/passwd"), false},
        {QString(), false},
    };
    for (const Case& c : cases) {
        // Accepted names join the folder even when no such file exists. Names with a separator,
        // dot names, absolute paths and empty names all give an empty string.
        const QString child = plat::files::childOf(dir.path(), c.name);
        if (c.accepted)
            EXPECT_EQ(child, QDir(dir.path()).filePath(c.name)) << c.name.toStdString();
        else
            EXPECT_TRUE(child.isEmpty()) << c.name.toStdString();
    }
    // An empty folder gives an empty result, even for a bare name.
    EXPECT_TRUE(plat::files::childOf(QString(), QStringLiteral("pic.jpg")).isEmpty());
}

TEST(Files, FolderNamesMatchWithoutRegardToCase)
{
    QTemporaryDir dir;
    // With "Pictures" on disk, asking for "pictures" returns the path spelled as it is on disk.
    QDir(dir.path()).mkdir(QStringLiteral("Pictures"));
    EXPECT_EQ(plat::files::childOf(dir.path(), QStringLiteral("pictures")), QDir(dir.path()).filePath(QStringLiteral("Pictures")));
    EXPECT_EQ(plat::files::childOf(dir.path(), QStringLiteral("Pictures")), QDir(dir.path()).filePath(QStringLiteral("Pictures")));
}

TEST(Files, ApplicationFolderCanBeMovedAndResourcesMayBeMissing)
{
    QTemporaryDir dir;
    plat::files::setApplicationFolder(dir.path());
    EXPECT_EQ(plat::files::applicationFolder(), QDir::cleanPath(dir.path()));
    // resourcesFolder stays empty until a Resources folder exists under the application folder.
    EXPECT_TRUE(plat::files::resourcesFolder().isEmpty());
    QDir(dir.path()).mkdir(QStringLiteral("Resources"));
    EXPECT_EQ(plat::files::resourcesFolder(), QDir(dir.path()).filePath(QStringLiteral("Resources")));
    // An empty folder restores QCoreApplication::applicationDirPath(), as SkinPictures' TearDown
    // relies on.
    plat::files::setApplicationFolder(QString());
    EXPECT_EQ(plat::files::applicationFolder(), QCoreApplication::applicationDirPath());
    EXPECT_FALSE(plat::files::documentsFolder().isEmpty());
}

} // namespace
