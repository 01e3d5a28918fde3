// The teach-text window: its layout, and the text handed back to the drill
// window's question.
#include "drill/frmTeach.h"
#include "appearance/PictureResources.h"
#include "data/EditingQueries.h"
#include "drill/DrillSupport.h"
#include "drill/Editor.h"
#include "platform/Services.h"
#include "platform/WindowTables.h"

namespace {

using K = plat::Kind;

const plat::ControlSpec kControls[] = {
    {K::GroupBox, "GroupBox1", "", 141, 361, 435, 58, 0, "", true, true, ""},
    {K::PushButton, "cmdRead", "GroupBox1", 161, 380, 76, 20, 0, "Read", true, true, ""},
    {K::PushButton, "cmdSave", "GroupBox1", 385, 380, 69, 20, 2, "Save", true, true, ""},
    {K::PushButton, "cmdCancel", "GroupBox1", 488, 380, 71, 20, 3, "Cancel", true, true, "Cancel"},
    {K::PushButton, "cmdPaste", "GroupBox1", 278, 380, 64, 20, 1, "Paste", true, true, "Default"},
    {K::GroupBox, "GroupBox2", "", 141, 41, 418, 264, 1, "", true, true, ""},
    {K::TextArea, "txtTeach", "GroupBox2", 181, 69, 338, 204, 0, "", true, true, "ScrollbarVertical"},
};

const plat::Binding<frmTeach> kBindings[] = {
    {"cmdRead", plat::Ev::Action, &frmTeach::cmdRead_Action},
    {"cmdSave", plat::Ev::Action, &frmTeach::cmdSave_Action},
    {"cmdCancel", plat::Ev::Action, &frmTeach::cmdCancel_Action},
    {"cmdPaste", plat::Ev::Action, &frmTeach::cmdPaste_Action},
};

} // namespace

frmTeach::frmTeach() : plat::Window(QString::fromLatin1(kClassName), 700, 470)
{
    setTitle(QString::fromLatin1(kTitle));
    setBackdrop(x_Bluff_med());
    plat::buildWindow(*this, plat::kFixedFrame, kControls, kBindings);
    plat::centreOnScreen(*this);
}

void frmTeach::Event_Open() { txtTeach().SetFocus(); }

void frmTeach::openFor(frmMain& drill, qint64 questionId, const QString& text)
{
    questionId_ = questionId;
    if (!followsDrill_) {
        followsDrill_ = true;
        QObject::connect(&drill, &QObject::destroyed, this, [this] { Close(); });
    }
    Show();
    txtTeach().setText(text);
}

void frmTeach::cmdRead_Action() { plat::Speak(txtTeach().Text(), false); }

void frmTeach::cmdPaste_Action() { txtTeach().Paste(); }

// The text goes to the question the window was opened for. When the drill
// window still shows it, its "Update" stores it with the fields shown, as
// any edit; otherwise only the teach text of that question is written.
void frmTeach::cmdSave_Action()
{
    const QString text = txtTeach().Text();
    auto* drill = dynamic_cast<frmMain*>(plat::findWindow(QLatin1String(frmMain::kClassName)));
    if (drill && questionId_ >= 0) {
        if (drill::shownQuestionId(*drill) == questionId_ && !drill->AddMode) {
            drill->cmdTeach2().setVisible(!text.isEmpty());
            drill->txtTeach().setText(text);
            drill->cmdSave2().setVisible(true);
            drill->cmdSave2().setEnabled(true);
            drill->cmdSave2().Push();
        } else {
            // Refused (the bank said why), the window stays open with the text.
            if (!data::updateQuestion(drill->QZ7CD, questionId_, {{data::QuestionColumn::Teach, text.trimmed()}}))
                return;
        }
    }
    Close();
}

void frmTeach::cmdCancel_Action() { Close(); }
