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
    writeRow(window, {{&frmMain::txtRemember, Column::Remember, QStringLiteral("X")}});
    // The confirmation's moving on waits for this commit.
    if (!inMode(window, AnswerMode::UseAnswerButton) && batch.ok())
        window.cmdAnswer2().Push();
    if (!batch.commit())
        withdraw();
}

// Lights the picture of row `lit` and darkens the other three.
void lightPicture(frmMain& window, int lit)
{
    for (int row = 0; row < 4; ++row)
        (window.*kOptionPictures[row])().setBackdrop(row == lit ? x_radOn() : x_radOff());
}

// A click on a row's letter chooses that row.
bool chooseByLetter(frmMain& window, int row)
{
    lightPicture(window, row);
    (window.*kOptionButtons[row])().setValue(true);
    return false;
}

bool chooseByPicture(frmMain& window, int row)
{
    if ((window.*kOptionPictures[row])().Backdrop() != x_radOn() || !x_radOn())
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
        writeRow(window, {{&frmMain::txtX, Column::X, QString()}});
    } else {
        if (counted)
            raiseCount(window.txtIncorrect());
        writeRow(window, {{&frmMain::txtX, Column::X, set}, {&frmMain::txtElephant, Column::Elephant, set}, {&frmMain::txtE, Column::E, set}});
    }
    writeRow(window, {{&frmMain::txtSnoop, Column::Snoop, letter}});
    return verdict;
}

void drill::writeRow(frmMain& window, std::initializer_list<FieldToColumn> writes)
{
    if (!hasCurrentRow(window))
        return;
    window.rs->Edit();
    for (const FieldToColumn& write : writes) {
        auto& shown = (window.*write.field)();
        shown.setText(write.value);
        data::assignQuestionField(*window.rs, write.column, shown.Text().trimmed());
    }
    data::partOfStep(*window.rs, window.rs->Update());
}

namespace {
// What grading and confirming an answer change on screen.
const AnyAccessor kAnswerTexts[] = {
    anyControl<&frmMain::txtCount1>, anyControl<&frmMain::txtCorrect>, anyControl<&frmMain::txtIncorrect>,
    anyControl<&frmMain::txtScore>,  anyControl<&frmMain::txtSA>,      anyControl<&frmMain::txtX>,
    anyControl<&frmMain::txtElephant>, anyControl<&frmMain::txtE>,     anyControl<&frmMain::txtSnoop>,
    anyControl<&frmMain::txtRemember>, anyControl<&frmMain::lblX>, anyControl<&frmMain::txtIDKey>,
    anyControl<&frmMain::lblB>};
} // namespace

drill::AnswerOnScreen::AnswerOnScreen(frmMain& window)
    : answerShown_(window.txtAnswer().Visible()), verdictShown_(window.txtSA().Visible()), window_(window)
{
    for (plat::Control* button : {static_cast<plat::Control*>(&window.cmdSave()), static_cast<plat::Control*>(&window.cmdSave2())})
        offered_.emplace_back(button, button->Visible(), button->Enabled());
    for (const AnyAccessor text : kAnswerTexts) {
        plat::Control& shown = text(window);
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
    for (const auto& [button, shown, enabled] : offered_) {
        button->setVisible(shown);
        button->setEnabled(enabled);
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
    const plat::PicturePtr litPicture = x_radOn();
    for (int row = 0; row < 4; ++row) {
        if (litPicture && (this->*kOptionPictures[row])().Backdrop() == litPicture) {
            (this->*kOptionButtons[row])().setValue(true);
            return;
        }
    }
}
