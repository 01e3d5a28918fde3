// The print settings' handlers: the title radios, the typeface popup,
// "Change", "Defaults" and the two colour choosers. Each store writes the
// Settings1 row at once and leaves that row in rs.
#include "printing/frmBuild.h"
#include "data/DrillQueries.h"
#include "appearance/DrillSkins.h"
#include "data/AppearanceQueries.h"
#include "drill/frmMain.h"
#include "platform/Services.h"

namespace {

const char* const kColourPrompt = "Choose a color";

} // namespace

void frmBuild::optDefaultTitle_Action()
{
    txtTestTitle().setText(frmMainWindow().txtChapter().Text());
}

void frmBuild::optCustomTitle_Action()
{
    txtTestTitle().setText(QString());
    txtTestTitle().SetFocus();
}

bool frmBuild::recTitleColor_MouseDown(int, int)
{
    cmdTitleColor().Push();
    return false;
}

bool frmBuild::recTextColor_KeyDown(const QString&)
{
    cmdTextColor().Push();
    return false;
}

bool frmBuild::recTextColor_MouseDown(int, int)
{
    cmdTextColor().Push();
    return false;
}

void frmBuild::popFont_Open()
{
    for (const QString& face : plat::services().desktop->fonts())
        popFont().AddRow(face);
}

void frmBuild::popFont_Change()
{
    // The first row is the popup's heading "Change Font", not a typeface.
    if (popFont().ListIndex() <= 0)
        return;
    txtFont().setText(popFont().Text());
    storeChoice({.face = txtFont().Text(), .size = txtFontSize().Text()});
}

void frmBuild::cmdRestore_Action()
{
    txtFont().setText(QStringLiteral("System"));
    txtFontSize().setText(QStringLiteral("0"));
    txtPrintFont().setText(QStringLiteral("10"));
    storeChoice({.face = QStringLiteral("System"), .size = QStringLiteral("0"), .printSize = QStringLiteral("10")});
}

void frmBuild::cmdChange_Action()
{
    storeChoice({.face = txtFont().Text(), .size = txtFontSize().Text(), .printSize = txtPrintFont().Text()});
}

void frmBuild::chooseColour(plat::Rectangle& swatch, std::optional<QString> data::SettingsWrite::*column)
{
    // The chooser starts at black whatever the swatch shows.
    QColor colour(Qt::black);
    if (!plat::services().dialogs->selectColor(colour, QString::fromLatin1(kColourPrompt)))
        return;
    swatch.setFillColor(colour);
    data::SettingsWrite write;
    write.*column = appearance::storedColour(colour);
    storeChoice(write);
}

void frmBuild::cmdTitleColor_Action() { chooseColour(recTitleColor(), &data::SettingsWrite::titleColour); }
void frmBuild::cmdTextColor_Action() { chooseColour(recTextColor(), &data::SettingsWrite::textColour); }
