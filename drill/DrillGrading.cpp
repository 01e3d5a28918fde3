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

void grade(frmMain& window, const QString& letter)
{
    // No question, no answer: nothing is counted and nothing is written.
    // While a print job walks the set, its current row is the walk's, not
    // the question on screen.
    if (!hasCurrentRow(window) || plat::longJobRunning())
        return;
    // A refused answer is taken back whole, the chosen option with it, so
    // that choosing the same option again tries again.
    AnswerOnScreen shown(window);
    const auto withdraw = [&] {
        clearChoice(window, true);
        shown.putBack();
    };
    data::Transaction batch(window.QZ7CD);
    if (!batch.ok()) {
        withdraw();   // the bank is held elsewhere: the user has been told, nothing is graded
        return;
    }
    gradeChoice(window, letter, window.lblX().Text().isEmpty());
    writeRow(window, {{"txtRemember", Column::Remember, QStringLiteral("X")}});
    // The confirmation's moving on waits for this commit.
    if (!inMode(window, kUseAnswerButton) && batch.ok())
        window.cmdAnswer2().Push();
    if (!batch.commit())
        withdraw();
}

// Lights the picture of row `lit` and darkens the other three.
void lightPicture(frmMain& window, int lit)
{
    for (int row = 0; row < 4; ++row)
        canvas(window, kPictures[row]).setBackdrop(row == lit ? x_radOn() : x_radOff());
}

// A click on a row's letter chooses that row.
bool chooseByLetter(frmMain& window, int row)
{
    lightPicture(window, row);
    option(window, kOptions[row]).setValue(true);
    return false;
}

bool chooseByPicture(frmMain& window, int row)
{
    if (canvas(window, kPictures[row]).Backdrop() != x_radOn() || !x_radOn())
        lightPicture(window, row);
    window.Timer3().setMode(1);
    return false;
}

} // namespace

Verdict drill::gradeChoice(frmMain& window, const QString& letter, bool counted)
{
    const Verdict verdict = plat::sameText(window.txtAnswer().Text(), letter) ? Verdict::Correct : Verdict::Incorrect;
    window.txtSA().setText(QString::fromLatin1(verdictText(verdict)));
    const QString set = QStringLiteral("X");
    if (verdict == Verdict::Correct) {
        if (counted)
            raiseCount(window.txtCorrect());
        writeRow(window, {{"txtX", Column::X, QString()}});
    } else {
        if (counted)
            raiseCount(window.txtIncorrect());
        writeRow(window, {{"txtX", Column::X, set}, {"txtElephant", Column::Elephant, set}, {"txtE", Column::E, set}});
    }
    writeRow(window, {{"txtSnoop", Column::Snoop, letter}});
    return verdict;
}

void drill::writeRow(frmMain& window, std::initializer_list<FieldToColumn> writes)
{
    if (!hasCurrentRow(window))
        return;
    window.rs->Edit();
    for (const FieldToColumn& write : writes) {
        auto& shown = field(window, write.field);
        shown.setText(write.value);
        data::assignQuestionField(*window.rs, write.column, shown.Text().trimmed());
    }
    window.rs->Update();
}

namespace {
// What grading and confirming an answer change on screen.
const char* const kAnswerTexts[] = {"txtCount1", "txtCorrect", "txtIncorrect", "txtScore", "txtSA", "txtX",
                                    "txtElephant", "txtE", "txtSnoop", "txtRemember", "lblX"};
} // namespace

drill::AnswerOnScreen::AnswerOnScreen(frmMain& window)
    : answerShown_(window.txtAnswer().Visible()), verdictShown_(window.txtSA().Visible()), window_(window)
{
    for (const char* name : kAnswerTexts) {
        plat::Control& shown = control(window, name);
        if (auto* textField = dynamic_cast<plat::TextField*>(&shown))
            texts_.emplace_back(&shown, textField->Text());
        else if (auto* label = dynamic_cast<plat::Label*>(&shown))
            texts_.emplace_back(&shown, label->Text());
    }
}

void drill::AnswerOnScreen::putBack()
{
    for (const auto& [shown, text] : texts_) {
        if (auto* textField = dynamic_cast<plat::TextField*>(shown))
            textField->setText(text);
        else if (auto* label = dynamic_cast<plat::Label*>(shown))
            label->setText(text);
    }
    window_.txtAnswer().setVisible(answerShown_);
    window_.txtSA().setVisible(verdictShown_);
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
    const plat::PicturePtr litPicture = x_radOn();
    for (int row = 0; row < 4; ++row) {
        if (litPicture && canvas(*this, kPictures[row]).Backdrop() == litPicture) {
            option(*this, kOptions[row]).setValue(true);
            return;
        }
    }
}
