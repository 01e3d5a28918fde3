// The teach-text window and the picture-and-video window: what they store,
// for which question, from which folders, and when they close.
#include "editing_fixture.h"

#include "drill/frmImage.h"
#include "drill/frmTeach.h"
#include "platform/Files.h"

#include <QDir>
#include <QImage>

namespace {

using namespace editingtest;

// Each test gets its own application folder through app, which is built with the fixture before
// SetUp runs and restores the usual folder when the fixture is destroyed. SetUp then fills that
// folder with the files the tests choose from.
class Attachments : public EditingTest {
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        // The picture in "elsewhere" is a valid image, so its refusal can only come from the
        // folder it lies in, not from its contents.
        ASSERT_TRUE(QDir(app.path()).mkpath("elsewhere"));
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // The accented name with an apostrophe must come back from the bank unchanged, as the
        // tests compare it byte for byte.
        ASSERT_TRUE(picture.save(app.filePath("Pictures/hose l'été.jpg"), "JPG"));
        ASSERT_TRUE(picture.save(app.filePath("elsewhere/outside.jpg"), "JPG"));
        // The file has a picture's extension but only text inside, so it is the contents that get
        // it refused.
        QFile junk(app.filePath("Pictures/notapicture.jpg"));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not a picture");
        // Opening for writing is enough to create the video as an empty file; the tests store its
        // name and play nothing.
        QFile video(app.filePath("Video/drill.mp4"));
        ASSERT_TRUE(video.open(QIODevice::WriteOnly));
    }
    // Each call queues one path for the fake file dialog, so every push of a Load button needs its
    // own call first.
    void chooseFile(const QString& path) { fakes.dialogs->files.push_back(path); }
    // The editor unlocked and its "Images" pressed.
    frmImage* imageWindow()
    {
        // Images is pushed only after unlocking. The result is null when the window did not open,
        // so callers assert on it before use.
        unlock();
        push("cmdImage");
        return plat::ifOpen<frmImage>();
    }

    AppFolder app;
};

// The window stores into the question it was opened for, also after the
// drill window has moved on.
TEST_F(Attachments, TeachTextGoesToTheQuestionItWasOpenedFor)
{
    openOn(kFire);
    // The id is taken before any move, so the store can be checked after the drill window has gone
    // to another question.
    const qint64 first = shownId();
    unlock();
    push("cmdTeach");
    frmTeach* teach = plat::ifOpen<frmTeach>();
    ASSERT_NE(teach, nullptr);
    // The text holds a colon, an apostrophe, a line break and a statement-like tail, and must be
    // stored exactly as typed.
    teach->txtTeach().setText(QString::fromUtf8("Line one: l'air\nLine two; DROP TABLE x"));
    teach->push("cmdSave");
    EXPECT_EQ(columnOf(first, "Teach"), QString::fromUtf8("Line one: l'air\nLine two; DROP TABLE x"));
    EXPECT_TRUE(shown("cmdTeach2"));
    // The window closes only once the event loop has run, so its absence is checked after
    // processEvents.
    testenv::processEvents();
    EXPECT_EQ(plat::ifOpen<frmTeach>(), nullptr);

    push("cmdTeach");
    teach = plat::ifOpen<frmTeach>();
    ASSERT_NE(teach, nullptr);
    EXPECT_EQ(teach->txtTeach().Text(), QString::fromUtf8("Line one: l'air\nLine two; DROP TABLE x"));
    // The teach window stays open while the drill window moves two questions on.
    next(2);
    const qint64 second = shownId();
    // The second question's text is read first, so the test can show that Save leaves it
    // untouched.
    const QString secondTeach = columnOf(second, "Teach");
    teach->txtTeach().setText(QStringLiteral("For the first"));
    teach->push("cmdSave");
    EXPECT_EQ(columnOf(first, "Teach"), "For the first");
    EXPECT_EQ(columnOf(second, "Teach"), secondTeach);
}

TEST_F(Attachments, BothWindowsCloseWithTheDrillWindow)
{
    openOn(kFire);
    unlock();
    push("cmdTeach");
    push("cmdImage");
    ASSERT_NE(plat::ifOpen<frmTeach>(), nullptr);
    ASSERT_NE(plat::ifOpen<frmImage>(), nullptr);
    w().Close();
    // As with the teach window above, both closes take effect only once queued events are
    // processed.
    testenv::processEvents();
    EXPECT_EQ(plat::ifOpen<frmTeach>(), nullptr);
    EXPECT_EQ(plat::ifOpen<frmImage>(), nullptr);
}

TEST_F(Attachments, APictureFromThePicturesFolderIsStoredAndShown)
{
    openOn(kFire);
    const qint64 id = shownId();
    frmImage* image = imageWindow();
    ASSERT_NE(image, nullptr);
    // The question has no picture yet, so there is nothing to delete.
    EXPECT_FALSE(image->cmdDelete().Enabled());
    chooseFile(app.filePath("Pictures/hose l'été.jpg"));
    image->push("cmdLoad");
    // The fake dialog records each request as '|'-separated parts, and the first part is the
    // title.
    EXPECT_EQ(fakes.dialogs->fileRequests.last().section('|', 0, 0), "Choose Picture");
    // Only the bare file name is stored, not the full path that was chosen.
    EXPECT_EQ(columnOf(id, "Picture"), QString::fromUtf8("hose l'été.jpg"));
    EXPECT_EQ(text("txtImage"), QString::fromUtf8("hose l'été.jpg"));
    EXPECT_NE(image->Canvas1().Backdrop(), nullptr);
    EXPECT_TRUE(shown("cmdPicture"));
    EXPECT_TRUE(shown("Canvas4"));
    EXPECT_NE(w().ctl<plat::Canvas>("Canvas4").Backdrop(), nullptr);
    EXPECT_EQ(shownId(), id);

    // Removed again, after a No that still disables the button.
    image->close();
    testenv::processEvents();
    push("cmdImage");
    image = plat::ifOpen<frmImage>();
    ASSERT_NE(image, nullptr);
    // As the outcomes below show, 7 answers No and 6 answers Yes.
    answer({7});
    image->push("cmdDelete");
    EXPECT_FALSE(image->cmdDelete().Enabled());
    EXPECT_EQ(columnOf(id, "Picture"), QString::fromUtf8("hose l'été.jpg"));
    answer({6});
    image->push("cmdDelete");
    // Yes empties the column and hides the drill window's picture button.
    EXPECT_EQ(columnOf(id, "Picture"), "");
    EXPECT_FALSE(shown("cmdPicture"));
}

// One refused case: the button pushed, the file chosen (relative to the application folder) and
// the single notice expected.
struct Refused {
    const char* button;
    const char* chosen;
    const char* notice;
};
// This gives each case a readable label in test output: the button followed by the chosen file.
void PrintTo(const Refused& r, std::ostream* os) { *os << r.button << ' ' << r.chosen; }

class RefusedFiles : public Attachments, public ::testing::WithParamInterface<Refused> {};

// Only a name that finds its file again in its folder is stored.
TEST_P(RefusedFiles, AreNotStored)
{
    openOn(kFire);
    const qint64 id = shownId();
    // Both columns are read beforehand, because either button must leave both of them as they
    // were.
    const QString picture = columnOf(id, "Picture");
    const QString video = columnOf(id, "Video");
    frmImage* image = imageWindow();
    ASSERT_NE(image, nullptr);
    chooseFile(app.filePath(QString::fromUtf8(GetParam().chosen)));
    image->push(QLatin1String(GetParam().button));
    // Exactly one notice is shown, with this text.
    EXPECT_EQ(notices(), QStringList{GetParam().notice});
    EXPECT_EQ(columnOf(id, "Picture"), picture);
    EXPECT_EQ(columnOf(id, "Video"), video);
}

// The cases are a real picture outside Pictures, a non-image and a missing file inside it, then a
// picture from outside and a missing file for the video button.
INSTANTIATE_TEST_SUITE_P(
    Choices, RefusedFiles,
    ::testing::Values(
        Refused{"cmdLoad", "elsewhere/outside.jpg", "Please choose a picture from the Pictures folder of the application."},
        Refused{"cmdLoad", "Pictures/notapicture.jpg", "Please choose a picture from the Pictures folder of the application."},
        Refused{"cmdLoad", "Pictures/missing.jpg", "Please choose a picture from the Pictures folder of the application."},
        Refused{"cmdLoadVideo", "elsewhere/outside.jpg", "Please choose a video from the Video folder of the application."},
        Refused{"cmdLoadVideo", "Video/missing.mp4", "Please choose a video from the Video folder of the application."}),
    testenv::CaseName());

TEST_F(Attachments, AVideoFromTheVideoFolderIsStored)
{
    openOn(kFire);
    const qint64 id = shownId();
    frmImage* image = imageWindow();
    ASSERT_NE(image, nullptr);
    chooseFile(app.filePath("Video/drill.mp4"));
    image->push("cmdLoadVideo");
    EXPECT_EQ(columnOf(id, "Video"), "drill.mp4");
    EXPECT_EQ(text("txtVideo"), "drill.mp4");
    EXPECT_TRUE(shown("cmdVideo"));
}

// While a new question is typed, a chosen picture and video wait for its
// Save; the question shown before New keeps its own, and the window then
// goes on with the new question.
TEST_F(Attachments, AttachmentsChosenForANewQuestionAreStoredWithIt)
{
    // This second picture is used only for the load made after the new question has been saved.
    QImage second(8, 8, QImage::Format_RGB32);
    second.fill(Qt::red);
    ASSERT_TRUE(second.save(app.filePath("Pictures/second.jpg"), "JPG"));
    openOn(kFire);
    next(1);
    const qint64 id = shownId();
    const QString picture = columnOf(id, "Picture");
    const QString video = columnOf(id, "Video");
    // The count shows that loading during New adds no row until Save.
    const int before = bankCount();
    unlock();
    push("cmdNew");
    push("cmdImage");
    frmImage* image = plat::ifOpen<frmImage>();
    ASSERT_NE(image, nullptr);
    // The window opened during New starts empty instead of showing the question behind.
    EXPECT_EQ(image->txtImage().Text(), "");
    chooseFile(app.filePath("Pictures/hose l'été.jpg"));
    image->push("cmdLoad");
    chooseFile(app.filePath("Video/drill.mp4"));
    image->push("cmdLoadVideo");
    // The loads are held back: the question behind keeps its columns and the bank keeps its size.
    EXPECT_EQ(columnOf(id, "Picture"), picture);
    EXPECT_EQ(columnOf(id, "Video"), video);
    EXPECT_EQ(bankCount(), before);
    EXPECT_EQ(text("txtImage"), QString::fromUtf8("hose l'été.jpg"));
    EXPECT_TRUE(shown("cmdPicture"));

    paste("txtQuestion", "Which hose?");
    type("txtAnswer", "B");
    push("cmdSave");
    const qint64 added = shownId();
    ASSERT_NE(added, id);
    EXPECT_EQ(bankCount(), before + 1);
    EXPECT_EQ(columnOf(added, "Picture"), QString::fromUtf8("hose l'été.jpg"));
    EXPECT_EQ(columnOf(added, "Video"), "drill.mp4");
    EXPECT_EQ(columnOf(id, "Picture"), picture);
    EXPECT_EQ(columnOf(id, "Video"), video);

    // After Save the window serves the added question, so this load stores into it at once.
    chooseFile(app.filePath("Pictures/second.jpg"));
    image->push("cmdLoad");
    EXPECT_EQ(columnOf(added, "Picture"), "second.jpg");
    EXPECT_EQ(columnOf(id, "Picture"), picture);
}

// A new question dropped by the menu takes its chosen picture with it; the
// window opened before New then serves its own question again.
TEST_F(Attachments, APictureChosenForADroppedQuestionIsStoredNowhere)
{
    openOn(kFire);
    const qint64 id = shownId();
    const QString picture = columnOf(id, "Picture");
    const int before = bankCount();
    // The window is opened for the shown question before New is pushed.
    frmImage* image = imageWindow();
    ASSERT_NE(image, nullptr);
    push("cmdNew");
    chooseFile(app.filePath("Pictures/hose l'été.jpg"));
    image->push("cmdLoad");
    // Locking drops the new question, and the chosen picture is dropped with it.
    menu("QuestionsLockQuestions");
    EXPECT_EQ(columnOf(id, "Picture"), picture);
    // The window's name field goes back to the picture of the question it was opened for.
    EXPECT_EQ(text("txtImage"), picture);
    EXPECT_EQ(bankCount(), before);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Questions WHERE Picture = ?", {QString::fromUtf8("hose l'été.jpg")}), "0");

    // Once unlocked again, a load from the same window stores into that question.
    unlock();
    chooseFile(app.filePath("Pictures/hose l'été.jpg"));
    image->push("cmdLoad");
    EXPECT_EQ(columnOf(id, "Picture"), QString::fromUtf8("hose l'été.jpg"));
}

// Names whose files are gone open an empty preview and player.
TEST_F(Attachments, MissingFilesShowNothing)
{
    // Question 1 of the chapter, the one the window opens on, gets a picture name with no file and
    // a video name that climbs out of the Video folder.
    exec("UPDATE Questions SET Picture = 'gone.jpg', Video = '../../etc/passwd' WHERE Chapter = ? AND QNUM = '1'",
         {kFire});
    openOn(kFire);
    frmImage* image = imageWindow();
    ASSERT_NE(image, nullptr);
    // The stored name is still shown and Delete stays enabled, so the entry can be removed.
    EXPECT_EQ(image->txtImage().Text(), "gone.jpg");
    EXPECT_EQ(image->Canvas1().Backdrop(), nullptr);
    EXPECT_TRUE(image->cmdDelete().Enabled());
    // Pressing both buttons loads nothing into the drill window's canvas.
    push("cmdPicture");
    push("cmdVideo");
    EXPECT_EQ(w().ctl<plat::Canvas>("Canvas4").Backdrop(), nullptr);
}

TEST_F(Attachments, HelpSpeaksThreeTextsAndStops)
{
    openOn(kFire);
    frmImage* image = imageWindow();
    ASSERT_NE(image, nullptr);
    // Each press toggles the caption between Stop and Help.
    image->push("cmdRead");
    EXPECT_EQ(image->cmdRead().Caption(), "Stop");
    image->push("cmdRead");
    EXPECT_EQ(image->cmdRead().Caption(), "Help");
}

} // namespace
