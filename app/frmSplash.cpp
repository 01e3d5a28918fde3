#include "app/frmSplash.h"
#include "appearance/PictureResources.h"
#include "contents/frmContents.h"
#include "data/Bank.h"
#include "platform/Files.h"
#include "platform/Services.h"
#include "platform/SpellKit.h"
#include "platform/WindowTables.h"


namespace {

using K = plat::Kind;

// No push button is the default or the cancel button: Return and Escape
// push nothing here.
const plat::ControlSpec kControls[] = {
    {K::PushButton, "cmdLaunch", "", 13, 590, 122, 21, 0, "Launch Program", true, true, ""},
    {K::PushButton, "cmdExit", "", 780, 590, 60, 21, 1, "Exit", true, true, ""},
    {K::TextField, "EditField1", "", 185, 31, 40, 37, 2, "", false, true, ""},
    {K::ImageWell, "Canvas4", "", 0, 0, 848, 574, 3, "", true, true, "", &x_QZ7SplashC},
    {K::Timer, "Timer1", "", 0, 0, 0, 0, 0, "", true, true, "Mode=1; Period=15000"},
    {K::MoviePlayer, "MoviePlayer1", "Canvas4", 192, 405, 93, 66, 4, "", true, true, ""},
    {K::Label, "StaticText26", "Canvas4", 570, 87, 79, 18, 0, "Build 3.03", true, true,
     "Bold; Underline; TextColor=#FFFF00; TextAlign=2"},
    {K::Label, "StaticText21", "Canvas4", 510, 60, 137, 21, 0, "Apple Macintosh", true, true,
     "Bold; TextColor=#FFFF00; TextAlign=2"},
    {K::PushButton, "cmdEncrypt", "Canvas4", 289, 275, 74, 22, 5, "Encrypt", false, true, ""},
    {K::PushButton, "PushButton1", "Canvas4", 100, 232, 139, 20, 6, "Decrypt", false, true, ""},
};

using B = plat::Binding<frmSplash>;
const B kBindings[] = {
    {"cmdLaunch", plat::Ev::Action, &frmSplash::cmdLaunch_Action},
    {"cmdExit", plat::Ev::Action, &frmSplash::cmdExit_Action},
    {"EditField1", plat::Ev::KeyDown, &frmSplash::EditField1_KeyDown},
    {"Timer1", plat::Ev::Action, &frmSplash::Timer1_Action},
    {"cmdEncrypt", plat::Ev::Action, &frmSplash::cmdEncrypt_Action},
    {"PushButton1", plat::Ev::Action, &frmSplash::PushButton1_Action},
};

QString startSound()
{
    return plat::files::childOf(plat::files::applicationFolder(), QStringLiteral("splash1.aif"));
}

} // namespace

frmSplash::frmSplash() : plat::Window(QString::fromLatin1(kClassName), 850, 631)
{
    setTitle(QString());
    const plat::FrameSpec frame{.frameType = 3, .closeBox = false, .minimiseBox = false, .maximiseBox = false,
                                .resizable = false, .menuBarShown = false};
    plat::buildWindow(*this, frame, kControls, kBindings);
}

void frmSplash::Event_Open()
{
    // Only a missing folder stops the dictionary: the kit itself copes with a
    // missing file, and nothing is said either way.
    const QString folder = plat::files::childOf(plat::files::applicationFolder(), QStringLiteral("base dictionary"));
    const QString dictionary = plat::files::childOf(folder, QStringLiteral("MagicSpeller SCOWL-6 base dict"));
    if (!dictionary.isEmpty())
        plat::spellKit().prepare(dictionary, 5);
    plat::spellKit().setMaxSuggestions(5);

    // The contents window reports a bank that cannot be opened; here it is
    // not even looked at.
    data::connectBankQuietly(QZ7CD);

    if (auto& desktop = plat::services().desktop)
        desktop->playSound(startSound());
}

void frmSplash::cmdLaunch_Action()
{
    // Off first: the contents window's opening may wait on a notice, and
    // the 15 seconds must not launch again and close this window under it.
    Timer1().setMode(0);
    plat::instance<frmContents>().Show();
    plat::instance<frmSplash>().Hide();
    if (auto& desktop = plat::services().desktop)
        desktop->stopSound();
}

void frmSplash::Timer1_Action()
{
    cmdLaunch().Push();
    plat::instance<frmSplash>().Close();
}

void frmSplash::cmdExit_Action()
{
    plat::Quit();
}

bool frmSplash::EditField1_KeyDown(const QString& key)
{
    plat::MsgBox(QString::number(key.isEmpty() ? 0 : key.at(0).unicode()));
    return false;
}

// The developer buttons stay, hidden, and do nothing: the SQLite the program
// runs on cannot encrypt, no window could open an encrypted bank again, and
// no key belongs in the program.
void frmSplash::cmdEncrypt_Action() {}
void frmSplash::PushButton1_Action() {}
