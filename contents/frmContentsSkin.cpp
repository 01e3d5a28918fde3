// The contents window's skin: its window picture and the colour of its skin
// labels, applied at start-up and when the user picks a skin.
#include "data/DrillQueries.h"
#include "appearance/ContentsSkin.h"
#include "contents/frmContents.h"
#include "platform/Graphics.h"

namespace {

void colourLabels(const frmContents& w, appearance::LabelColours set)
{
    for (const QString& name : appearance::skinLabels())
        w.ctl<plat::Label>(name).setTextColor(appearance::labelColour(set, name));
}

} // namespace

void frmContents::applyLabelColours(appearance::LabelColours set)
{
    switch (set) {
    case appearance::LabelColours::White: CallWhite(); break;
    case appearance::LabelColours::Black: CallBlack(); break;
    case appearance::LabelColours::Mix: CallMixColors(); break;
    }
}

void frmContents::CallWhite() { colourLabels(*this, appearance::LabelColours::White); }
void frmContents::CallBlack() { colourLabels(*this, appearance::LabelColours::Black); }
void frmContents::CallMixColors() { colourLabels(*this, appearance::LabelColours::Mix); }

void frmContents::Event_Paint(plat::Graphics& g)
{
    const appearance::ContentsSkin* skin = appearance::findContentsSkin(txtSkin().Text());
    if (!skin)
        return;
    if (const plat::PicturePtr pic = skin->picture())
        g.DrawPicture(pic, 0, 0, g.Width(), g.Height());
}

void frmContents::cmbSkin_Change()
{
    // The popup's heading row is no skin: choosing it changes nothing, where
    // it used to be stored as the skin's name.
    const QString name = cmbSkin().Text();
    const appearance::ContentsSkin* skin = appearance::findContentsSkin(name);
    if (!skin)
        return;
    setBackdrop(skin->picture());
    applyLabelColours(skin->onChoice);
    List1().Refresh();
    List2().Refresh();
    Refresh();
    txtSkin().setText(name);
    rs2 = data::settingsRow(QZ7CD);
    if (rs2 && !rs2->EOF_()) {
        rs2->Edit();
        rs2->setField(QStringLiteral("skin"), name.trimmed());
        rs2->Update();
    }
}
