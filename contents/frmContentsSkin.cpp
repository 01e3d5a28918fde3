// The contents window's skin: its window picture, the colour of its skin
// labels, applied at start-up and when the user picks a skin, and the
// colours of its two lists.
#include "appearance/ContentsSkin.h"
#include "contents/frmContents.h"
#include "data/AppearanceQueries.h"
#include "data/DrillQueries.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace {

void colourLabels(const frmContents& window, appearance::LabelColours colours)
{
    for (const frmContents::SkinLabel& skinLabel : frmContents::skinLabels())
        (window.*skinLabel.label)().setTextColor(appearance::labelColour(colours, skinLabel.chapterManagement));
}

// What the window shows of a skin: put back when the bank refuses to keep
// the one chosen since.
struct SkinShown {
    QString name;
    int row;
    plat::PicturePtr picture;
    std::vector<QColor> colours;
};

SkinShown skinShown(const frmContents& window)
{
    SkinShown shown{window.txtSkin().Text(), window.cmbSkin().chosenRow(), window.Backdrop(), {}};
    for (const frmContents::SkinLabel& skinLabel : frmContents::skinLabels())
        shown.colours.push_back((window.*skinLabel.label)().TextColor());
    return shown;
}

} // namespace

const std::vector<frmContents::SkinLabel>& frmContents::skinLabels()
{
    using W = frmContents;
    static const std::vector<SkinLabel> labels = {
        {&W::lblChapter, false},  {&W::staCount, false},  {&W::staScores, false},    {&W::staScores2, false},
        {&W::lbl1, false},        {&W::lbl2, false},      {&W::lbl3, false},         {&W::lbl4, true},
        {&W::lbl5, false},        {&W::Reset, false},     {&W::txtChk, false},       {&W::lblSelect, true},
        {&W::lblSource, true},    {&W::lblDes, true},     {&W::txtLastScore, false}, {&W::lblPercent, false},
        {&W::lblScore, false},
    };
    return labels;
}

void frmContents::applyLabelColours(appearance::LabelColours set)
{
    switch (set) {
    case appearance::LabelColours::White: CallWhite(); break;
    case appearance::LabelColours::Black: CallBlack(); break;
    case appearance::LabelColours::Mix: CallMixColors(); break;
    case appearance::LabelColours::Gray: CallGray(); break;
    }
}

void frmContents::CallWhite() { colourLabels(*this, appearance::LabelColours::White); }
void frmContents::CallBlack() { colourLabels(*this, appearance::LabelColours::Black); }
void frmContents::CallMixColors() { colourLabels(*this, appearance::LabelColours::Mix); }
void frmContents::CallGray() { colourLabels(*this, appearance::LabelColours::Gray); }

void frmContents::Event_Paint(plat::Graphics& g)
{
    const appearance::ContentsSkin* skin = appearance::findContentsSkin(txtSkin().Text());
    if (const plat::PicturePtr picture = skin ? skin->picture() : nullptr) {
        g.DrawPicture(picture, 0, 0, g.Width(), g.Height());
        return;
    }
    // No skin picture: the window's own white background.
    g.setForeColor(Qt::white);
    g.FillRect(0, 0, g.Width(), g.Height());
}

// The paint above covers the whole surface with an opaque picture or white:
// the window need not draw its backdrop (the same picture) under it first.
bool frmContents::paintCoversSurface() const
{
    const appearance::ContentsSkin* skin = appearance::findContentsSkin(txtSkin().Text());
    const plat::PicturePtr picture = skin ? skin->picture() : nullptr;
    return !picture || !picture->image().hasAlphaChannel();
}

void frmContents::cmbSkin_Change()
{
    // The popup's heading row is no skin: choosing it changes nothing, where
    // it used to be stored as the skin's name.
    const QString name = cmbSkin().Text();
    if (name == QLatin1String("Available Skins"))
        return;
    SkinShown before = skinShown(*this);
    if (const appearance::ContentsSkin* skin = appearance::findContentsSkin(name)) {
        setBackdrop(skin->picture());
        applyLabelColours(skin->onChoice);
    }
    redrawLists();
    txtSkin().setText(name);
    // The new skin is on the screen before the bank is written: the write
    // waits for the disk, tens of milliseconds when it is busy. It waits for
    // the next turn of the event loop too, once the popup this handler runs
    // under has closed and the window has shown what it uncovered; it is
    // made whether or not the window is still open then.
    Refresh();
    UpdateNow();
    QTimer::singleShot(0, qApp, [window = QPointer<frmContents>(this), db = QZ7CD, skin = name.trimmed(),
                                 before = std::move(before)] {
        // Refused (the bank said why), the skin it keeps shows again. A bank
        // without its settings row keeps none: the skin chosen lasts the
        // session.
        const data::Read<data::RecordSet> row = data::settingsRow(db);
        const bool kept = row && (row->EOF_() || data::storeSettings(row.set(), {.skin = skin}));
        if (!window)
            return;
        if (kept) {
            window->rs2 = row.set();
            return;
        }
        window->setBackdrop(before.picture);
        for (size_t at = 0; at < before.colours.size(); ++at)
            (window->*frmContents::skinLabels()[at].label)().setTextColor(before.colours[at]);
        window->txtSkin().setText(before.name);
        window->cmbSkin().showRow(before.row);
        window->redrawLists();
        window->Refresh();
    });
}

// The lists draw their cells in the colours of the skin in txtSkin, read
// anew for every cell, so they follow a change at their next redraw.
void frmContents::redrawLists()
{
    for (plat::Listbox* list : {&List1(), &List2()}) {
        list->Refresh();
        list->InvalidateCell(-1, -1);
    }
}

bool frmContents::List1_CellBackgroundPaint(plat::Graphics& g, int row, int)
{
    return paintListRow(g, List1(), row);
}
bool frmContents::List2_CellBackgroundPaint(plat::Graphics& g, int row, int)
{
    return paintListRow(g, List2(), row);
}
bool frmContents::List1_CellTextPaint(plat::Graphics& g, int, int, int, int)
{
    return colourListText(g);
}
bool frmContents::List2_CellTextPaint(plat::Graphics& g, int, int, int, int)
{
    return colourListText(g);
}

// A text that names no skin leaves the lists their own colours: white text
// on no background would hide every row.
bool frmContents::colourListText(plat::Graphics& g)
{
    const appearance::ListColours colours = appearance::listColours(txtSkin().Text());
    if (colours.skinned)
        g.setForeColor(colours.text);
    return false;
}

bool frmContents::paintListRow(plat::Graphics& g, const plat::Listbox& list, int row)
{
    const appearance::ListColours colours = appearance::listColours(txtSkin().Text());
    if (colours.painted) {
        g.setForeColor(row == list.ListIndex() ? colours.selected : colours.row);
        g.FillRect(0, 0, list.Width(), list.Height());
    }
    return colours.skinned;
}

void frmContents::bindListColours()
{
    List1().CellBackgroundPaint = [this](plat::Graphics& g, int row, int column) {
        return List1_CellBackgroundPaint(g, row, column);
    };
    List2().CellBackgroundPaint = [this](plat::Graphics& g, int row, int column) {
        return List2_CellBackgroundPaint(g, row, column);
    };
    List1().CellTextPaint = [this](plat::Graphics& g, int row, int column, int x, int y) {
        return List1_CellTextPaint(g, row, column, x, y);
    };
    List2().CellTextPaint = [this](plat::Graphics& g, int row, int column, int x, int y) {
        return List2_CellTextPaint(g, row, column, x, y);
    };
}
