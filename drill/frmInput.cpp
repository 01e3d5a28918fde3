#include "drill/frmInput.h"

#include "data/Bank.h"
#include "drill/SetsQueries.h"
#include "drill/frmMain.h"
#include "platform/Services.h"
#include "platform/WindowTables.h"


namespace {

using K = plat::Kind;

const plat::ControlSpec kControls[] = {
    {K::TextField, "txtTrace", "", 391, 115, 30, 26, 4, "", false, true, "ReadOnly"},
    {K::PushButton, "cmdOK", "", 123, 141, 73, 20, 2, "Ok", true, true, "Default"},
    {K::PushButton, "cmdCancel", "", 225, 141, 73, 20, 3, "Cancel", true, true, "Cancel"},
    {K::TextField, "txtInput", "", 179, 84, 62, 20, 1, "", true, true, "Alignment=2"},
    {K::Label, "lblTitle", "", 20, 22, 381, 25, 0, "lblTitle", true, true, "TextAlign=1"},
};

const plat::Binding<frmInput> kBindings[] = {
    {"cmdOK", plat::Ev::Action, &frmInput::cmdOK_Action},
    {"cmdCancel", plat::Ev::Action, &frmInput::cmdCancel_Action},
};

} // namespace

frmInput::frmInput() : plat::Window(QString::fromLatin1(kClassName), kDesignWidth, kDesignHeight)
{
    Layout();
    CreateControls();
}

// A movable modal dialog on the main screen: it is answered or cancelled
// before the user goes on in another window.
void frmInput::Layout()
{
    setTitle(QStringLiteral("Quillmoor Software"));
    plat::applyFrame(*this, {.frameType = 11, .maximiseBox = false, .resizable = false});
    setWindowModality(Qt::ApplicationModal);
}

void frmInput::CreateControls()
{
    CreateControls0();
}

void frmInput::CreateControls0()
{
    plat::buildControls(*this, kControls, kBindings);
    // The number field takes a Tab as typed text rather than as a move.
    txtInput().KeyDown = [this](const QString& key) {
        return txtInput_KeyDown(key);
    };
}

void frmInput::Event_Open()
{
    txtInput().SetFocus();
}

bool frmInput::txtInput_KeyDown(const QString& key)
{
    if (key != QLatin1String("\t"))
        return false;
    auto& field = txtInput();
    const QString text = field.Text();
    const int cursor = field.SelStart();
    field.setText(text.left(cursor) + key + text.mid(cursor + field.SelLength()));
    field.setSelection(cursor + 1, 0);
    return true;
}

// An empty field is not an answer yet; a count that is not a whole number
// above 0 is refused and stays in the field to be corrected.
void frmInput::cmdOK_Action()
{
    QZ7CD.reset();
    if (!data::connectBank(QZ7CD))
        return;
    txtInput().SetFocus();
    const QString typed = txtInput().Text();
    if (typed.isEmpty())
        return;
    int count = 0;
    if (!sets::wholeCountAboveZero(typed, &count)) {
        plat::MsgBox(QString::fromLatin1(sets::refusedCountNotice(typed)));
        return;
    }
    const QString mode = txtTrace().Text();
    if (mode != QLatin1String("1") && mode != QLatin1String("2"))
        return;
    frmMain& drill = frmMainWindow();
    drill.txtInput().setText(typed);
    if (mode == QLatin1String("1"))
        drill.CallRandomChapter();
    else
        drill.CallRandomAll();
    Close();
}

void frmInput::cmdCancel_Action()
{
    Close();
}

frmInput& frmInputWindow()
{
    return plat::instance<frmInput>();
}
