// The contents window's start-up, its resizing, the stored window mode and
// the commands of MenuBar1.
#include "data/DrillQueries.h"
#include "data/ContentsQueries.h"
#include "contents/frmContents.h"
#include "contents/MenuBar1.h"
#include "data/Bank.h"
#include "drill/WindowLinks.h"
#include "platform/Services.h"
#include "platform/Text.h"

void frmContents::Event_Open()
{
    setElastic(true);
    if (!data::connectBankAtStart(QZ7CD)) {
        // The program is ending: leave no half-built window to be shown.
        Close();
        return;
    }
    grpExamforge().setVisible(true);

    // Without its settings row the bank keeps no setting and no last session:
    // said once, at start, rather than lost unawares at every Exit.
    // A bank that would not be read (it said why) is no bank without chapters:
    // as one that would not open, it ends the program.
    const data::Read<data::RecordSet> settings = data::lastSession(QZ7CD);
    const data::Read<data::RecordSet> chapters = settings ? data::chapterList(QZ7CD) : data::Read<data::RecordSet>();
    if (!chapters) {
        plat::QuitOnFailure();
        Close();
        return;
    }
    if (settings->EOF_())
        plat::MsgBox(data::noSettingsRowNotice(QZ7CD->path()));

    rs = chapters.set();
    for (; !rs->EOF_(); rs->MoveNext())
        List1().AddRow(data::chapterName(rs.get()));

    showLastSession(*settings);
    cmdGet().Push();

    for (const appearance::ContentsSkin& skin : appearance::contentsSkins())
        cmbSkin().AddRow(QString::fromLatin1(skin.name));
    if (const appearance::ContentsSkin* skin = appearance::findContentsSkin(txtSkin().Text())) {
        setBackdrop(skin->picture());
        applyLabelColours(skin->atStart);
    }

    GetLastScore();

    // The first Recall row holds the window mode; a bank without one reads
    // as no mode at all, and so does one that would not be read (it said why).
    const data::Read<QString> mode = data::windowMode(QZ7CD);
    txtDetect().setText(mode ? *mode : QString());
    setTitle(Title() + QStringLiteral(" - ") + txtDetect().Text());
    applyWindowMode(txtDetect().Text());
}

void frmContents::applyWindowMode(const QString& mode)
{
    if (plat::sameText(mode, "Max")) {
        contents::setAutoEnable(QStringLiteral("mnuMax"), false);
        contents::setAutoEnable(QStringLiteral("mnuNormal"), true);
    } else if (plat::sameText(mode, "Normal")) {
        contents::setAutoEnable(QStringLiteral("mnuMax"), true);
        contents::setAutoEnable(QStringLiteral("mnuNormal"), false);
    }
}

void frmContents::Event_Resized() { Refresh(); }
void frmContents::Event_Resizing() { Refresh(); }

void frmContents::Timer2_Action()
{
    if (plat::sameText(txtDetect().Text(), "Max"))
        Maximize();
}

bool frmContents::_mnuMax_Action()
{
    // Refused (the bank said why), the window keeps its mode.
    const data::Read<QString> mode = data::storeWindowMode(QZ7CD, QStringLiteral("Max"));
    if (!mode)
        return false;
    txtDetect().setText(*mode);
    setTitle(QString::fromLatin1(kModeTitle) + txtDetect().Text());
    Maximize();
    Refresh();
    contents::setAutoEnable(QStringLiteral("mnuMax"), false);
    contents::setAutoEnable(QStringLiteral("mnuNormal"), true);
    return false;
}

bool frmContents::_mnuNormal_Action()
{
    const data::Read<QString> mode = data::storeWindowMode(QZ7CD, QStringLiteral("Normal"));
    if (!mode)
        return false;
    txtDetect().setText(*mode);
    setTitle(QString::fromLatin1(kModeTitle) + txtDetect().Text());
    Restore();
    Refresh();
    contents::setAutoEnable(QStringLiteral("mnuMax"), true);
    contents::setAutoEnable(QStringLiteral("mnuNormal"), false);
    return false;
}

bool frmContents::_AccessC_Action()
{
    plat::ShowURL(plat::services().makerSite);
    return false;
}

bool frmContents::_HelpAccessInstructionVideos_Action()
{
    plat::ShowURL(plat::services().makerSite + QStringLiteral("/video1"));
    return false;
}

bool frmContents::_Help_User_Guide_Action()
{
    plat::ShowURL(plat::services().makerSite + QStringLiteral("/UserGuide.pdf"));
    return false;
}

bool frmContents::_FileQuit_Action()
{
    quitProgram();
    return false;
}

bool frmContents::_FileEnd_Action()
{
    quitProgram();
    return false;
}

bool frmContents::_Options_Upgrade_Action()
{
    return false;
}

bool frmContents::_HelpAboutMorrowfield_Action()
{
    drill::windowLinks().showAbout();
    return false;
}

// A session under way is not lost to quitting: it is left as the drill's
// Exit leaves it first. A new question the user keeps keeps the program.
void frmContents::quitProgram()
{
    if (!drill::leaveDrill())
        return;
    plat::Quit();
}

// With a drill window open the session goes on without this window: leaving
// the drill builds a new one. Otherwise this is the program's last window.
void frmContents::closeEvent(QCloseEvent* event)
{
    const bool drilling = drill::drillOpen();
    plat::Window::closeEvent(event);
    if (!drilling)
        quitProgram();
}
