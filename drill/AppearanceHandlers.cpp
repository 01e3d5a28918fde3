// The drill window's painted skin and its appearance panel: the skin's
// window picture stretched over the window at every paint, its question-area
// picture scaled to Canvas1 at every resize, and the panel's face, size and
// colour handlers.
#include "appearance/DrillSkins.h"
#include "data/AppearanceQueries.h"
#include "data/DrillQueries.h"
#include "drill/DrillSupport.h"
#include "platform/Graphics.h"
#include "platform/Services.h"

using namespace drill;

namespace {

// The skin the contents window holds now: a skin picked there while the
// drill window is open shows at the next paint and resize.
const appearance::DrillPainting* paintedSkin()
{
    ContentsLink* contents = contentsWindowIfOpen();
    return contents ? appearance::findDrillPainting(contents->txtSkin().Text()) : nullptr;
}

// The picture stretched over the window; none when no skin is chosen or its
// picture cannot be loaded, and then the designed backdrop shows.
plat::PicturePtr paintedWindowPicture()
{
    const appearance::DrillPainting* skin = paintedSkin();
    return skin ? skin->window() : nullptr;
}

const char* const kFacePrompt = "Select A New Type Face";

plat::Rectangle& swatch(const frmMain& window) { return window.recTextColor(); }

// The row read last, or the settings row afresh when the window has none yet.
data::Read<data::RecordSet> heldSettings(frmMain& window)
{
    return window.rs2 ? data::Read<data::RecordSet>(window.rs2) : data::settingsRow(window.QZ7CD);
}

} // namespace

void frmMain::Event_Paint(plat::Graphics& surface)
{
    if (const plat::PicturePtr picture = paintedWindowPicture())
        surface.DrawPicture(picture, 0, 0, surface.Width(), surface.Height());
}

bool frmMain::paintCoversSurface() const
{
    const plat::PicturePtr picture = paintedWindowPicture();
    return picture && !picture->image().hasAlphaChannel();
}

void frmMain::DrawMyCanvas()
{
    const appearance::DrillPainting* skin = paintedSkin();
    if (!skin)
        return;
    const plat::PicturePtr panel = skin->panel();
    if (!panel)
        return;
    plat::Canvas& canvas1 = Canvas1();
    plat::PicturePtr scaled = plat::Picture::create(canvas1.Width(), canvas1.Height(), 32);
    scaled->graphics()->DrawPicture(panel, 0, 0, scaled->Width(), scaled->Height());
    canvas1.setBackdrop(std::move(scaled));
}

void frmMain::Event_Resized()
{
    DrawMyCanvas();
    Refresh();
}

void frmMain::Event_Resizing() { DrawMyCanvas(); }

// --- the appearance panel ---------------------------------------------------

namespace {

void openFontPanel(frmMain& window)
{
    window.canFont().setVisible(true);
    window.cmb2().setText(QString::fromLatin1(kFacePrompt));
}

} // namespace

bool frmMain::lblFont_MouseDown(int, int)
{
    openFontPanel(*this);
    return true;
}

bool frmMain::ChangeType_Action()
{
    openFontPanel(*this);
    return false;
}

void frmMain::cmb2_Open()
{
    plat::PopupMenu& faces = cmb2();
    for (const QString& face : plat::services().desktop->fonts())
        faces.AddRow(face);
}

void frmMain::cmb2_Change()
{
    // Only a face picked from the list is taken: the prompt the panel puts
    // into the box, and half-typed names, used to be stored as the face.
    plat::PopupMenu& faces = cmb2();
    const QString face = faces.Text();
    bool listed = false;
    for (int row = 0; row < faces.ListCount() && !listed; ++row)
        listed = faces.List(row) == face;
    // The popup raises a change for the box's text as well as for the row
    // chosen: the face applied already is not stored again.
    if (!listed || face == QLatin1String(kFacePrompt) || face == txtFont().Text())
        return;
    txtFont().setText(face);
    // Refused (the bank said why), the list shows the face stored, as the field does.
    if (!storeTextSettings(*this, data::settingsRow(QZ7CD), {.face = face, .size = txtFontSize().Text()}))
        faces.takeBackChoice();
}

// Return applies the size and is spent there: the window's default button
// never sees it.
bool frmMain::txtFontSize_KeyDown(const QString& key)
{
    if (key == QLatin1String("\r") || key == QLatin1String("\n") || key == QString(QChar(3))) {
        cmdOk().Push();
        return true;
    }
    return false;
}

bool frmMain::recTextColor_MouseDown(int, int)
{
    cmdColor().Push();
    return true;
}

void frmMain::cmdColor_Action()
{
    QColor chosen(Qt::black);
    if (!plat::services().dialogs->selectColor(chosen, QStringLiteral("Choose a color")))
        return;
    swatch(*this).setFillColor(chosen);
    storeTextSettings(*this, heldSettings(*this), {.textColour = appearance::storedColour(chosen)});
}

void frmMain::cmdDefaults_Action()
{
    swatch(*this).setFillColor(QColor(Qt::black));
    if (!storeTextSettings(*this, heldSettings(*this),
                           {.face = QStringLiteral("System"),
                            .size = QStringLiteral("0"),
                            .printSize = QStringLiteral("10"),
                            .textColour = appearance::storedColour(swatch(*this).FillColor())}))
        return;
    txtFont().setText(QStringLiteral("System"));
    txtFontSize().setText(QStringLiteral("0"));
    cmdOk().Push();
}
