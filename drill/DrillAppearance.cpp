// The drill window's skin and text settings: the skin's window and
// question-area pictures and the colour of its 36 captions and status
// labels; the question, option and notes texts in the face, size and colour
// stored in Settings1.
#include "appearance/DrillSkins.h"
#include "appearance/PictureResources.h"
#include "data/AppearanceQueries.h"
#include "data/DrillQueries.h"
#include "drill/DrillSupport.h"
#include "platform/Text.h"

using namespace drill;

namespace {

enum class Colours { White, Black, Mix };

struct DrillSkin {
    const char* name;
    plat::PicturePtr (*window)();
    plat::PicturePtr (*panel)();
    Colours colours;
};

// Tested in this order. "Quillmoor 1" dresses its question area in the
// White skin's panel and "Dune" its window in the second dune picture, as
// they always have. "White" sets its own pictures too, rather than leaving
// the designed night picture behind black captions.
const DrillSkin kSkins[] = {
    {"Beach 1", &x_beach1, &x_beach1C, Colours::White},
    {"Apple", &x_Apple2, &x_Apple2c, Colours::Black},
    {"Blue Linin", &x_back1, &x_bluec, Colours::White},
    {"Plasma", &x_Plasma, &x_Plasmac, Colours::White},
    {"Bluff", &x_Bluff, &x_Bluffc, Colours::White},
    {"White", &x_White, &x_Whitec, Colours::Black},
    {"Corvale Cherry", &x_Cherry, &x_Cherryc, Colours::White},
    {"Quillmoor 1", &x_Quillmoor13, &x_Whitec, Colours::Black},
    {"Beach 3", &x_Beach3, &x_Beach3c, Colours::White},
    {"Beach 4", &x_Beach4, &x_Beach4c, Colours::Black},
    {"Beach 5", &x_Beach5, &x_Beach5c, Colours::White},
    {"Beach 2", &x_Beach22, &x_Beach22c, Colours::White},
    {"Dune", &x_Dune3, &x_Dune3c, Colours::Black},
    {"Breakers", &x_breakers, &x_BreakersC, Colours::Mix},
    {"Gray", &x_Gray, &x_Grayc, Colours::White},
    {"Sunset", &x_sunset, &x_sunsetc, Colours::White},
    {"Quillmoor 2", &x_QuillmoorNite, &x_QuillmoorNitec, Colours::White},
    {"Fire", &x_Fire, &x_FireC, Colours::White},
};

// The 36 skin-coloured labels, and whether the mixed set makes each white.
struct SkinLabel {
    LabelAccessor label;
    bool whiteInMix;
};
using W = frmMain;
const SkinLabel kLabels[] = {
    {&W::lblChapter, true}, {&W::lblChapter1, true}, {&W::lblChapter2, true},
    {&W::lblChapter3, true}, {&W::lblLevel, true}, {&W::lblCount, true},
    {&W::lblTCount, true}, {&W::lblCount2, true}, {&W::lblCorrect, true},
    {&W::lblIncorrect, true}, {&W::lblScore, true}, {&W::txtOption, false},
    {&W::txtTimer2, false}, {&W::lblDate, false}, {&W::lbl2, false},
    {&W::lblQuillmoor, false}, {&W::lblB, false}, {&W::lblState, false},
    {&W::lblTime, false}, {&W::lblChapterName, true}, {&W::lblQuestionCount, false},
    {&W::lblDatabaseCount, false}, {&W::lblExamforge, true}, {&W::lblSpeak, false},
    {&W::lblFont, true}, {&W::txtSet, false}, {&W::sta11, true},
    {&W::sta12, true}, {&W::lblX, true}, {&W::lblSnoop, true},
    {&W::staChap, true}, {&W::staQ, false}, {&W::staI, true},
    {&W::staC, true}, {&W::staID, true}, {&W::sta15, true},
};

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kBlack(0, 0, 0);
const QColor kGray(120, 125, 129);

void colourLabels(frmMain& window, const QColor& white, const QColor& black, bool mix)
{
    for (const SkinLabel& skinLabel : kLabels)
        (window.*skinLabel.label)().setTextColor(mix && !skinLabel.whiteInMix ? black : white);
}

} // namespace

void frmMain::GetColors()
{
    const QString name = txtSkin().Text();
    for (const DrillSkin& skin : kSkins) {
        if (!plat::sameText(name, skin.name))
            continue;
        setBackdrop(skin.window());
        Canvas1().setBackdrop(skin.panel());
        switch (skin.colours) {
        case Colours::White: CallWhite(); break;
        case Colours::Black: CallBlack(); break;
        case Colours::Mix: CallMixColors(); break;
        }
        return;
    }
}

void frmMain::CallWhite() { colourLabels(*this, kWhite, kWhite, false); }
void frmMain::CallBlack() { colourLabels(*this, kBlack, kBlack, false); }
void frmMain::CallGray() { colourLabels(*this, kGray, kGray, false); }
void frmMain::CallMixColors() { colourLabels(*this, kWhite, kBlack, true); }

void drill::applyTextSettings(frmMain& window)
{
    const QString face = window.txtFont().Text();
    const double size = plat::Val(window.txtFontSize().Text());
    const QColor colour = window.recTextColor().FillColor();
    for (plat::TextArea* text : questionTexts(window))
        text->setTextFont(face);
    for (plat::TextArea* text : questionTexts(window))
        text->setTextSize(size);
    for (plat::TextArea* text : questionTexts(window))
        text->setTextColor(colour);
}

bool drill::storeTextSettings(frmMain& window, const data::Read<data::RecordSet>& row, const data::SettingsWrite& columns)
{
    if (row) {
        window.rs2 = row.set();
        // Without a settings row the choice holds until the window closes.
        if (window.rs2->EOF_() || data::storeSettings(window.rs2, columns))
            return true;
    }
    // Refused (the bank said why): the row the window holds, as last read
    // or stored, is what the bank holds.
    if (window.rs2 && !window.rs2->EOF_())
        showTextSettings(window, data::readSettings(window.rs2.get()));
    else
        window.CallFonts();
    return false;
}

void drill::showTextSettings(frmMain& window, const data::SettingsRow& settings)
{
    window.recTextColor().setFillColor(appearance::readColour(settings.textColour));
    window.txtFont().setText(settings.face);
    window.txtFontSize().setText(settings.size);
    applyTextSettings(window);
}

void frmMain::CallFonts()
{
    // Not read (the bank refused, and said why, or is held and nothing was
    // read), the settings shown stay.
    const data::Read<std::optional<data::SettingsRow>> read = textSettings.read(QZ7CD);
    if (read && *read)
        showTextSettings(*this, **read);
}

// "Ok" closes the appearance panel and keeps its face, size and colour.
// Refused (the bank said why), the panel stays open on the stored settings.
void frmMain::cmdOk_Action()
{
    applyTextSettings(*this);
    if (storeTextSettings(*this, data::settingsRow(QZ7CD),
                          {.face = txtFont().Text(),
                           .size = txtFontSize().Text(),
                           .textColour = appearance::storedColour(recTextColor().FillColor())}))
        canFont().setVisible(false);
}
