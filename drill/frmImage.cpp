// The picture-and-video window: its layout, the four commands that attach
// and remove names, and the spoken help.
#include "drill/frmImage.h"
#include "appearance/PictureResources.h"
#include "data/EditingQueries.h"
#include "drill/DrillSupport.h"
#include "drill/Editor.h"
#include "platform/Files.h"
#include "platform/Picture.h"
#include "platform/Services.h"
#include "platform/WindowTables.h"

#include <QDir>
#include <QFileInfo>

namespace {

using K = plat::Kind;

// Each control but Canvas3 names Canvas3 as its parent, and the accessors in frmImage.h find the
// controls by these names, so renaming an entry here means renaming its accessor too.
const plat::ControlSpec kControls[] = {
    {K::Canvas, "Canvas3", "", 2, 0, 1082, 698, 17, "", true, true, "", &x_White},
    {K::TextField, "txtImage", "Canvas3", 25, 46, 226, 20, 0, "", true, true, ""},
    {K::PushButton, "cmdLoad", "Canvas3", 25, 640, 103, 20, 4, "Load Image", true, true, ""},
    {K::Canvas, "Canvas1", "Canvas3", 25, 78, 409, 317, 7, "", true, true, ""},
    {K::PushButton, "cmdDelete", "Canvas3", 140, 640, 103, 20, 8, "Delete Image", true, true, ""},
    {K::Label, "StaticText1", "Canvas3", 27, 24, 224, 17, 9, "Image File Name", true, true, ""},
    {K::PushButton, "cmdLoadVideo", "Canvas3", 509, 640, 103, 20, 12, "Load Video", true, true, ""},
    {K::TextField, "txtVideo", "Canvas3", 509, 46, 226, 21, 13, "", true, true, ""},
    {K::Label, "StaticText2", "Canvas3", 509, 23, 244, 18, 14, "Video File Name", true, true, ""},
    {K::MoviePlayer, "mov1", "Canvas3", 509, 78, 402, 317, 15, "", true, true, ""},
    {K::PushButton, "cmdDeleteVideo", "Canvas3", 624, 640, 103, 20, 16, "Delete Video", true, true, ""},
    {K::PushButton, "cmdRead", "Canvas3", 810, 640, 69, 20, 17, "Help", true, true, ""},
    {K::PushButton, "cmdExit", "Canvas3", 905, 640, 58, 20, 19, "OK", true, true, ""},
};

// The picture and video buttons get separate handlers, but each pair runs the same store and
// remove steps, chosen by Kind.
const plat::Binding<frmImage> kBindings[] = {
    {"cmdLoad", plat::Ev::Action, &frmImage::cmdLoad_Action},
    {"cmdDelete", plat::Ev::Action, &frmImage::cmdDelete_Action},
    {"cmdLoadVideo", plat::Ev::Action, &frmImage::cmdLoadVideo_Action},
    {"cmdDeleteVideo", plat::Ev::Action, &frmImage::cmdDeleteVideo_Action},
    {"cmdRead", plat::Ev::Action, &frmImage::cmdRead_Action},
    {"cmdExit", plat::Ev::Action, &frmImage::cmdExit_Action},
};

// cmdRead_Action speaks these paragraphs in the order listed.
const char* const kHelp[] = {
    "Pictures and videos must be stored in specific folders in order for this feature to work correctly.  "
    "Images should be stored in the pictures folder in the main application directory.  Likewise videos are "
    "stored in the video directory of the application folder.  If you would like to add images or videos to "
    "your questions, you must first copy your source files to their prospective directories.",
    "To add a picture, click on the load image button, and select your image from the Pictures folder.  "
    "Likewise to add a video to a question, click on the Load Video button and select the desired file from "
    "the Videos folder",
    "The image or video file name will be stored in the database and attached to the question.  To play, "
    "click on the P button to display a picture, and the V button to display a video on the main test page.",
};

// The named folder directly under the application folder, such as "Pictures" or "Video".
QString folder(const char* name) { return plat::files::childOf(plat::files::applicationFolder(), QLatin1String(name)); }

// A file of one of the two folders by its bare name; empty for none.
QString attachment(const char* folderName, const QString& name)
{
    // A name that is only spaces counts as none, so no file is opened for it.
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? QString() : plat::files::childOf(folder(folderName), trimmed);
}

// The chosen file lies directly in the folder: only then does its bare
// name find it again.
bool insideFolder(const QString& chosen, const char* folderName)
{
    // The paths are compared in canonical form, so a path through "..", for instance, still
    // matches. A file in a subfolder fails: ".../Pictures/sub/a.jpg" has the directory
    // ".../Pictures/sub". If the folder does not exist, its canonical path is empty and every file
    // is refused.
    const QFileInfo file(chosen);
    const QString dir = QFileInfo(folder(folderName)).canonicalFilePath();
    return file.isFile() && !dir.isEmpty() && QFileInfo(file.absolutePath()).canonicalFilePath() == dir;
}

// Null when no window of that class is open, and then store changes nothing.
frmMain* drillWindow() { return dynamic_cast<frmMain*>(plat::findWindow(QLatin1String(frmMain::kClassName))); }

} // namespace

// Laid out at a fixed size and centred, with the tab order following the order in kControls.
frmImage::frmImage() : plat::Window(QString::fromLatin1(kClassName), 1084, 694)
{
    setTitle(QString::fromLatin1(kTitle));
    plat::buildWindow(*this, plat::kFixedFrame, kControls, kBindings, plat::TabChain::AsCreated);
    plat::centreOnScreen(*this);
}

void frmImage::openFor(frmMain& drill, qint64 questionId)
{
    questionId_ = questionId;
    forNewQuestion_ = drill.AddMode;
    // The drill window's destruction is connected only on the first openFor, so later opens do not
    // add another connection each.
    if (!followsDrill_) {
        followsDrill_ = true;
        QObject::connect(&drill, &QObject::destroyed, this, [this] { Close(); });
    }
    // The names of the question served: the new one's wait for its Save.
    txtImage().setText(drill.AddMode ? drill.newPicture : drill.txtImage().Text());
    txtVideo().setText(drill.AddMode ? drill.newVideo : drill.txtVideo().Text());
    // The Delete buttons are enabled only for a name that is present. The picture is found again
    // from its bare name in the Pictures folder.
    cmdDelete().setEnabled(!txtImage().Text().isEmpty());
    Canvas1().setBackdrop(txtImage().Text().isEmpty() ? nullptr
                                                      : plat::Picture::open(attachment("Pictures", txtImage().Text())));
    cmdDeleteVideo().setEnabled(!txtVideo().Text().isEmpty());
    // With no video name the player is stopped rather than given a file.
    if (txtVideo().Text().isEmpty())
        mov1().Stop();
    else
        mov1().setMovie(attachment("Video", txtVideo().Text()));
    Show();
}

// The window goes on with the new question as stored, or with the stored
// question it was opened for; opened for a new question that was dropped,
// it has none left to act on, and goes.
void frmImage::newQuestionEnded(qint64 storedId)
{
    // Only an id taken while serving a new question replaces the held one. For example, opened on
    // row 57 and then serving a new question: if it is saved as 80 the window goes on with 80, and
    // if it is dropped (-1) it stays on 57. Opened with -1 and then dropped, it closes.
    if (forNewQuestion_ && storedId >= 0)
        questionId_ = storedId;
    forNewQuestion_ = false;
    if (questionId_ < 0)
        Close();
}

void frmImage::store(Kind kind, const QString& name)
{
    // Without a drill window the name stays only in this window's field.
    frmMain* drill = drillWindow();
    if (!drill)
        return;
    const bool picture = kind == Kind::Picture;
    if (drill->AddMode) {
        // The question being typed is not stored yet: the name waits for
        // its Save, and the question shown before New keeps its own.
        (picture ? drill->newPicture : drill->newVideo) = name;
        forNewQuestion_ = true;
    } else {
        // With no held question nothing is written, and the drill window is left as it was.
        if (questionId_ < 0)
            return;
        const data::QuestionColumn column = picture ? data::QuestionColumn::Picture : data::QuestionColumn::Video;
        // Writes the single column, by the row id, into the stored question.
        if (!data::updateQuestion(drill->QZ7CD, questionId_, {{column, name}}))
            return;   // refused, and told
        // The drill window shows the change only while it shows that question.
        if (drill::shownQuestionId(*drill) != questionId_)
            return;
    }
    (picture ? drill->txtImage() : drill->txtVideo()).setText(name);
    if (!drill->AddMode) {
        drill->cmdSave2().setEnabled(true);
        drill->cmdSave2().Push();
    }
    plat::PushButton& show = picture ? drill->cmdPicture() : drill->cmdVideo();
    // The show button acts as a toggle. If the viewer is already showing, the first push hides the
    // old file and the second shows the new one. If the viewer is hidden, the single push shows
    // it.
    if (!name.isEmpty()) {
        show.setVisible(true);
        // The button shows and hides by turns: what it showed goes first.
        plat::Control& viewer = picture ? static_cast<plat::Control&>(drill->Canvas4()) : drill->mov1();
        if (viewer.Visible())
            plat::Push(show);
        plat::Push(show);
    } else if (picture) {
        drill->cmdPicture().setVisible(false);
    }
}

void frmImage::cmdLoad_Action()
{
    // The canvas is made visible first because a picture deletion hides it. A cancelled dialog
    // leaves it visible.
    Canvas1().setVisible(true);
    const QString chosen = plat::services().dialogs->openFile(
        QStringLiteral("Choose Picture"), QStringLiteral("image/jpeg (*.jpg *.jpeg *.JPG *.JPEG *.Jpg *.Jpeg)"),
        plat::files::childOf(plat::files::applicationFolder(), QStringLiteral("pictures")));
    if (chosen.isEmpty())
        return;
    // The picture is opened before the check, so a file outside the folder and a file that cannot
    // be opened both get the same notice.
    const plat::PicturePtr picture = plat::Picture::open(chosen);
    if (!insideFolder(chosen, "Pictures") || !picture) {
        plat::MsgBox(QStringLiteral("Please choose a picture from the Pictures folder of the application."));
        return;
    }
    // Only the bare file name is kept; attachment builds the full path again from the Pictures
    // folder.
    const QString name = QFileInfo(chosen).fileName();
    txtImage().setText(name);
    Canvas1().setBackdrop(picture);
    store(Kind::Picture, name.trimmed());
}

void frmImage::cmdLoadVideo_Action()
{
    // No title and no filter are given, so any file can be chosen, but insideFolder still limits
    // it to the Video folder.
    const QString chosen = plat::services().dialogs->openFile(
        QString(), QString(), plat::files::childOf(plat::files::applicationFolder(), QStringLiteral("video")));
    if (chosen.isEmpty())
        return;
    if (!insideFolder(chosen, "Video")) {
        plat::MsgBox(QStringLiteral("Please choose a video from the Video folder of the application."));
        return;
    }
    const QString name = QFileInfo(chosen).fileName();
    txtVideo().setText(name);
    // The player gets the full chosen path, while only the bare name is stored.
    mov1().setMovie(chosen);
    store(Kind::Video, name.trimmed());
}

// The button disables itself before its question, whatever the answer.
void frmImage::remove(Kind kind)
{
    const bool picture = kind == Kind::Picture;
    plat::TextField& name = picture ? txtImage() : txtVideo();
    // After a No the button stays disabled until openFor runs again.
    if (!name.Text().isEmpty())
        (picture ? cmdDelete() : cmdDeleteVideo()).setEnabled(false);
    if (plat::MsgBoxQuestion(picture ? QStringLiteral("Do you really want to delete this picture? ")
                                     : QStringLiteral("Do you really want to delete this video? ")) != plat::kYes)
        return;
    name.setText(QString());
    // An empty name clears the column of the held question, or the waiting name of a new one.
    store(kind, QString());
    if (picture) {
        Canvas1().setVisible(false);
    } else {
        mov1().Stop();
        mov1().setVisible(false);
    }
}

void frmImage::cmdDelete_Action() { remove(Kind::Picture); }
void frmImage::cmdDeleteVideo_Action() { remove(Kind::Video); }

void frmImage::cmdRead_Action()
{
    // The caption holds the state. "Help" speaks every paragraph and switches the caption to
    // "Stop"; any other caption speaks a single space with the flag set and turns the caption back
    // to "Help".
    if (plat::sameText(cmdRead().Caption(), "Help")) {
        for (const char* text : kHelp)
            plat::Speak(QString::fromLatin1(text), false);
        cmdRead().setCaption(QStringLiteral("Stop"));
    } else {
        plat::Speak(QStringLiteral(" "), true);
        cmdRead().setCaption(QStringLiteral("Help"));
    }
}

void frmImage::cmdExit_Action() { Close(); }
