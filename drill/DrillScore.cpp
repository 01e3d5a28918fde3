// Confirming an answer: counted once per position, the score recomputed,
// the position marked, and then, by the answer mode, the letter and verdict
// shown, the drill moved on, or neither; the voice assist speaks the verdict.
// Also the Examforge panel's own answer check.
#include "data/Transaction.h"
#include "drill/DrillSupport.h"
#include "platform/LongJob.h"
#include "platform/Services.h"
#include "platform/Text.h"

using namespace drill;

void drill::recomputeScore(frmMain& window)
{
    const int incorrect = plat::toWhole(plat::Val(window.txtIncorrect().Text()));
    const int correct = plat::toWhole(plat::Val(window.txtCorrect().Text()));
    const int total = incorrect + correct;
    if (total == 0)
        return;
    const double share = 100.0 / total;
    window.txtScore().setText(plat::Str(plat::toWhole(share * correct)));
}

namespace {
// How a confirmed answer ends in each answer mode: Turbo shows the verdict
// and moves on, "Don't Tell Me" moves on silently; voice assist speaks it.
void moveOnAndSpeak(frmMain& window, const AnsweredQuestion& answered)
{
    if (inMode(window, AnswerMode::TurboAnswer)) {
        window.txtSA().setVisible(true);
        window.cmdNext().Push();
    }
    if (inMode(window, AnswerMode::DontTell))
        window.cmdNext().Push();
    if (speakBox(window).Value())
        speakVerdict(answered);
}

// One answer's writes go to the bank as one transaction. `steps` writes and
// shows the answer and says whether the drill goes on; the moving on and
// speaking that follow wait until the answer is in the bank. Pushed by the
// grading, the confirmation is a scope inside the grading's transaction,
// whose commit is the one that stores it. When the bank refuses any of it,
// the user has been told and what the steps showed is put back.
template <class Steps>
void storeAsOneAnswer(frmMain& window, Steps steps)
{
    data::Transaction batch(window.QZ7CD);
    if (!batch.ok())
        return;
    AnswerOnScreen shown(window);
    AnsweredQuestion answered{};
    if (steps(answered))
        batch.whenStored([&window, answered] { moveOnAndSpeak(window, answered); });
    if (!batch.commit())
        shown.putBack();
}
} // namespace


void frmMain::cmdAnswer2_Action()
{
    // No question shown: there is nothing to confirm.
    if (!hasCurrentRow(*this))
        return;
    // The answer is stored before the drill moves on; one the bank refused
    // is neither counted nor moved on from.
    storeAsOneAnswer(*this, [&](AnsweredQuestion& answered) {
        plat::Speak(QStringLiteral(" "), true);
        if (inMode(*this, AnswerMode::UseAnswerButton) || inMode(*this, AnswerMode::BypassAnswerButton)) {
            txtAnswer().setVisible(true);
            txtSA().setVisible(true);
        }
        if (!plat::sameText(lblX().Text(), "X")) {
            raiseCount(txtCount1());
            recomputeScore(*this);
        }
        answered = answeredQuestion(*this);
        UpDateMark();
        return true;
    });
}

// The Examforge check stores the shown question first (its XX marked), then
// grades whichever option is chosen, counting it whatever the session mark,
// and confirms in the manner of the answer mode itself.
void frmMain::cmdAnswer_Action()
{
    // A print job walking the set stands on another row than the one shown.
    if (plat::longJobRunning())
        return;
    // The question stored first and the answer graded on it are one check:
    // kept whole or not at all.
    storeAsOneAnswer(*this, [&](AnsweredQuestion& answered) {
        plat::Speak(QStringLiteral(" "), true);
        lblX().setText(QStringLiteral("X"));
        cmdSave2().setEnabled(true);
        cmdSave2().Push();
        cmdSave().setEnabled(false);
        // The reload found no row to hold the answer (a chapter key naming no
        // chapter): nothing is graded or counted.
        if (!hasCurrentRow(*this))
            return false;

        writeRow(*this, {{&frmMain::txtRemember, data::QuestionColumn::Remember, QStringLiteral("X")}});
        const char* const letters[] = {"A", "B", "C", "D"};
        for (int row = 0; row < 4; ++row)
            if ((this->*kOptionButtons[row])().Value())
                gradeChoice(*this, QString::fromLatin1(letters[row]), true);
        if (inMode(*this, AnswerMode::UseAnswerButton) || inMode(*this, AnswerMode::BypassAnswerButton)) {
            txtAnswer().setVisible(true);
            txtSA().setVisible(true);
        }
        raiseCount(txtCount1());
        recomputeScore(*this);
        answered = answeredQuestion(*this);
        return true;
    });
}
