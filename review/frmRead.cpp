// Review mode's handlers: the text built at opening and rebuilt by "Number",
// "Don't Number", "Show Me All Answers" and "Read", speech stopped by "Stop"
// and "Exit".
#include "data/Database.h"
#include "data/SetWalk.h"
#include "platform/Services.h"
#include "platform/SpellTextArea.h"
#include "platform/Text.h"
#include "review/frmRead.h"
#include "platform/LongJob.h"
#include "review/PrintLink.h"

#include <utility>

using review::Form;

namespace {

void stopSpeech() { plat::Speak(QStringLiteral(" "), true); }

} // namespace

void frmRead::Event_Open()
{
    setElastic(true);
    txtRead().speller()->setCheckSpellingAsYouType(true);
    txtV().SetFocus();
    setReviewTitle();
    txtRead().setText(QString());
    // A review the bank would not give is not opened empty or cut short.
    if (!build(Form::Numbered, false))
        Close();
}

void frmRead::setReviewTitle()
{
    review::DrillLink* link = review::drillLink();
    setTitle(QString::fromLatin1(kTitlePrefix) + (link ? link->contentsChapterKey() : QString()));
}

// The walk starts at the question the drill window shows, taking the first
// entry from its fields as they stand, and the later ones from the rows they
// mirror. The drill set then goes back to the row it stood on, so that it
// stays with the drill window's position, progress bar and session-mark
// cursor, which the walk does not move.
bool frmRead::build(Form form, bool speak)
{
    if (plat::longJobRunning())
        return true;
    review::DrillLink* link = review::drillLink();
    const data::RecordSetPtr drillSet = link ? link->drillSet() : nullptr;
    if (!drillSet) {
        txtRead().setText(QString());
        return true;
    }
    const review::QuestionColumns columns(*drillSet);
    QString text;
    int number = 0;
    // The shown question first, as the drill window's fields show it.
    const data::Read<int> walked = data::walkAndPutBack(*drillSet, data::WalkFrom::CurrentRow, [&](const data::RecordSet& row) {
        const review::ReviewQuestion reviewed = number == 0 ? link->shownQuestion() : columns.questionOf(row);
        ++number;
        const QString entry = review::reviewEntry(form, plat::Str(number), reviewed);
        text += entry;
        if (speak)
            plat::Speak(entry, false);
        return true;
    });
    if (!walked)
        return false;
    if (number > 0)
        link->setItemNumber(plat::Str(number));
    // The text area breaks lines at LF; the entries keep their CRs.
    txtRead().setReadingText(std::move(text.replace(QChar(13), QChar(10))));
    link->updateDisplay();
    // The drill window's display read the bank again; found held by another
    // program (and told), the review is not given as if the step were done.
    return !data::lockedThisStep();
}

// What every spoken rebuild starts with: the form marker, speech cut off,
// and on show the button that offers the other numbering. The build that
// follows replaces the whole text, so emptying it first would only cost a
// second pass over a long document.
void frmRead::beginRebuild(const QString& guide, bool numbered)
{
    txtGuide().setText(guide);
    stopSpeech();
    cmdNo().setVisible(numbered);
    cmdYes().setVisible(!numbered);
}

void frmRead::cmdYes_Action()
{
    if (plat::longJobRunning())
        return;
    beginRebuild(QString(), true);
    txtV().SetFocus();
    setReviewTitle();
    build(Form::Numbered, true);
}

void frmRead::cmdNo_Action()
{
    if (plat::longJobRunning())
        return;
    beginRebuild(QString(), false);
    build(Form::Unnumbered, true);
}

void frmRead::PushButton1_Action()
{
    if (plat::longJobRunning())
        return;
    beginRebuild(QStringLiteral("Show All"), false);
    build(Form::ShowAll, true);
}

// Re-reads the review in the numbering on show: the button on show offers
// the other one.
void frmRead::cmdRead_Action()
{
    // A print job walks the drill set: the text stays as it is until it ends.
    if (plat::longJobRunning())
        return;
    txtGuide().setText(QString());
    stopSpeech();
    txtRead().setText(QString());
    if (cmdYes().Visible())
        plat::Push(cmdNo());
    else if (cmdNo().Visible())
        plat::Push(cmdYes());
}

void frmRead::cmdStop_Action() { stopSpeech(); }

void frmRead::cmdExit_Action()
{
    if (plat::longJobRunning())
        return;
    stopSpeech();
    if (review::DrillLink* link = review::drillLink())
        link->showDrillWindow();
    Close();
}

// The printing center's question-and-answer sheet, after its test with notes
// and answers in the show-all form.
void frmRead::cmdPrint_Action() { review::printReviewMode(plat::sameText(txtGuide().Text(), "Show All")); }
