// Choosing an option and grading it at once: the verdict, the session's
// correct or incorrect count (once per unmarked position), the question's
// memory flags and the chosen letter written to its row, and, in every mode
// but "Use Answer Button", the confirmation.
#include "appearance/PictureResources.h"
#include "data/Transaction.h"
#include "drill/DrillSupport.h"
#include "platform/LongJob.h"
#include "platform/Text.h"

using namespace drill;
using Column = data::QuestionColumn;

namespace {

const char* const kPictures[] = {"radA", "radB", "radC", "radD"};
const char* const kOptions[] = {"optA", "optB", "optC", "optD"};

void grade(frmMain& w, const QString& letter)
{
    // No question, no answer: nothing is counted and nothing is written.
    // While a print job walks the set, its current row is the walk's, not
    // the question on screen.
    if (!hasCurrentRow(w) || plat::longJobRunning())
        return;
    const bool answerShown = w.txtAnswer().Visible();
    const bool verdictShown = w.txtSA().Visible();
    // A refused answer is taken back whole, the chosen option with it, so
    // that choosing the same option again tries again.
    const auto withdraw = [&] {
        clearChoice(w, true);
        w.txtAnswer().setVisible(answerShown);
        w.txtSA().setVisible(verdictShown);
    };
    data::Transaction batch(w.QZ7CD);
    if (!batch.ok()) {
        withdraw();   // the bank is held elsewhere: the user has been told, nothing is graded
        return;
    }
    AnswerOnScreen shown(w);
    gradeChoice(w, letter, w.lblX().Text().isEmpty());
    writeRow(w, {{"txtRemember", Column::Remember, QStringLiteral("X")}});
    if (!inMode(w, kUseAnswerButton) && batch.ok())
        w.cmdAnswer2().Push();
    if (!batch.commit()) {
        shown.putBack();
        withdraw();
    }
}

// Lights the picture of row `lit` and darkens the other three.
void light(frmMain& w, int lit)
{
    for (int i = 0; i < 4; ++i)
        canvas(w, kPictures[i]).setBackdrop(i == lit ? x_radOn() : x_radOff());
}

// A click on a row's letter chooses that row.
bool chooseByLetter(frmMain& w, int row)
{
    light(w, row);
    option(w, kOptions[row]).setValue(true);
    return false;
}

bool chooseByPicture(frmMain& w, int row)
{
    if (canvas(w, kPictures[row]).Backdrop() != x_radOn() || !x_radOn())
        light(w, row);
    w.Timer3().setMode(1);
    return false;
}

} // namespace

Verdict drill::gradeChoice(frmMain& w, const QString& letter, bool counted)
{
    const Verdict verdict = plat::sameText(w.txtAnswer().Text(), letter) ? Verdict::Correct : Verdict::Incorrect;
    w.txtSA().setText(QString::fromLatin1(verdictText(verdict)));
    const QString set = QStringLiteral("X");
    if (verdict == Verdict::Correct) {
        if (counted)
            raiseCount(w.txtCorrect());
        writeRow(w, {{"txtX", Column::X, QString()}});
    } else {
        if (counted)
            raiseCount(w.txtIncorrect());
        writeRow(w, {{"txtX", Column::X, set}, {"txtElephant", Column::Elephant, set}, {"txtE", Column::E, set}});
    }
    writeRow(w, {{"txtSnoop", Column::Snoop, letter}});
    return verdict;
}

void drill::writeRow(frmMain& w, std::initializer_list<FieldToColumn> writes)
{
    if (!hasCurrentRow(w))
        return;
    w.rs->Edit();
    for (const FieldToColumn& write : writes) {
        auto& f = field(w, write.field);
        f.setText(write.value);
        data::assignQuestionField(*w.rs, write.column, f.Text().trimmed());
    }
    w.rs->Update();
}

namespace {
// What grading and confirming an answer change on screen.
const char* const kAnswerTexts[] = {"txtCount1", "txtCorrect", "txtIncorrect", "txtScore", "txtSA", "txtX",
                                    "txtElephant", "txtE", "txtSnoop", "txtRemember", "lblX"};
} // namespace

drill::AnswerOnScreen::AnswerOnScreen(frmMain& w)
{
    for (const char* name : kAnswerTexts) {
        plat::Control& c = control(w, name);
        if (auto* f = dynamic_cast<plat::TextField*>(&c))
            texts_.emplace_back(&c, f->Text());
        else if (auto* l = dynamic_cast<plat::Label*>(&c))
            texts_.emplace_back(&c, l->Text());
    }
}

void drill::AnswerOnScreen::putBack()
{
    for (const auto& [c, text] : texts_) {
        if (auto* f = dynamic_cast<plat::TextField*>(c))
            f->setText(text);
        else if (auto* l = dynamic_cast<plat::Label*>(c))
            l->setText(text);
    }
}

void drill::raiseCount(plat::TextField& count)
{
    count.setText(plat::Str(plat::toWhole(plat::Val(count.Text()) + 1)));
}

void frmMain::optA_Action() { grade(*this, QStringLiteral("A")); }
void frmMain::optB_Action() { grade(*this, QStringLiteral("B")); }
void frmMain::optC_Action() { grade(*this, QStringLiteral("C")); }
void frmMain::optD_Action() { grade(*this, QStringLiteral("D")); }

bool frmMain::lblA_MouseDown(int, int) { return chooseByLetter(*this, 0); }
// The letters B to D answer a key as A answers a click. Labels take no
// keyboard focus, so in use only the letter A chooses its row.
bool frmMain::lblB1_KeyDown(const QString&) { return chooseByLetter(*this, 1); }
bool frmMain::lblC_KeyDown(const QString&) { return chooseByLetter(*this, 2); }
bool frmMain::lblD_KeyDown(const QString&) { return chooseByLetter(*this, 3); }

bool frmMain::radA_MouseDown(int, int) { return chooseByPicture(*this, 0); }
bool frmMain::radB_MouseDown(int, int) { return chooseByPicture(*this, 1); }
bool frmMain::radC_MouseDown(int, int) { return chooseByPicture(*this, 2); }
bool frmMain::radD_MouseDown(int, int) { return chooseByPicture(*this, 3); }

// The picture clicked last is the one lit: its option is chosen, and graded
// unless it was chosen already.
void frmMain::Timer3_Action()
{
    const plat::PicturePtr on = x_radOn();
    for (int i = 0; i < 4; ++i) {
        if (on && canvas(*this, kPictures[i]).Backdrop() == on) {
            option(*this, kOptions[i]).setValue(true);
            return;
        }
    }
}
