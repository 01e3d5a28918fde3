// The printing center's opening, painting, resizing and Exit.
#include "printing/frmBuild.h"
#include "appearance/DrillSkins.h"
#include "appearance/PictureResources.h"
#include "data/AppearanceQueries.h"
#include "data/Bank.h"
#include "data/DrillQueries.h"
#include "data/ReportQueries.h"
#include "drill/ContentsLink.h"
#include "drill/frmMain.h"
#include "platform/Graphics.h"
#include "platform/LongJob.h"
#include "platform/Text.h"

void frmBuild::Event_Open()
{
    setElastic(true);
    if (!data::connectBank(QZ7CD)) {
        Close();
        return;
    }
    // Opened from the vocabulary test, with no drill window open, the title
    // is the chapter key the drill window would take: building that window
    // only to read its key would ask about a chapter and leave it open.
    const frmMain* drill = plat::ifOpen<frmMain>();
    withoutDrill_ = !drill;
    const QString key = drill ? drill->txtK().Text() : drill::contentsWindow().txtK().Text();
    txtTestTitle().setText(data::isWholeBankKey(key) ? QStringLiteral("All Chapters") : key);

    // Settings the bank would not give (it said why) are no empty settings:
    // the center does not open on them.
    const data::Read<data::RecordSet> settings = data::settingsRow(QZ7CD);
    if (!settings) {
        Close();
        return;
    }
    rs = settings.set();
    // A bank that lost its settings row (it was said at start) prints as a
    // new bank would, never in this window's design colours.
    showSettings(rs->EOF_() ? data::freshBankSettings() : data::readSettings(rs.get()));

    if (plat::sameText(drill::contentsWindow().txtDetect().Text(), "Max"))
        Maximize();
    else
        Restore();
}

void frmBuild::showStoredSettings()
{
    if (rs && !rs->EOF_())
        showSettings(data::readSettings(rs.get()));
}

void frmBuild::showSettings(const data::SettingsRow& settings)
{
    recTitleColor().setFillColor(appearance::readColour(settings.titleColour));
    recTextColor().setFillColor(appearance::readColour(settings.textColour));
    txtFont().setText(settings.face);
    txtFontSize().setText(settings.size);
    txtPrintFont().setText(settings.printSize);
}

// Refused (the bank said why), the settings as last read show again.
void frmBuild::storeChoice(const data::SettingsWrite& write)
{
    const data::Read<data::RecordSet> row = data::settingsRow(QZ7CD);
    if (row) {
        rs = row.set();
        if (data::storeSettings(rs, write))
            return;
    }
    showStoredSettings();
}

void frmBuild::Event_Paint(plat::Graphics& surface)
{
    if (const plat::PicturePtr back = x_back1())
        surface.DrawPicture(back, 0, 0, surface.Width(), surface.Height(), 0, 0, back->Width(), back->Height());
}

void frmBuild::Event_Resized() { Refresh(); }
void frmBuild::Event_Resizing() { Refresh(); }

void frmBuild::cmdExit_Action()
{
    // A print job of this window is walking the drill set: Exit waits for it.
    if (plat::longJobRunning())
        return;
    if (!withoutDrill_ || plat::ifOpen<frmMain>()) {
        frmMain& drill = frmMainWindow();
        drill.CallFonts();
        drill.Show();
    }
    Close();
}
