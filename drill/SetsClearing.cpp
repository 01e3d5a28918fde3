// Clearing the memories the program keeps in the question bank: the
// Question, Elephant and Snoop memories, the question markers and the
// chapter high scores, from the memory box and the Questions menu.
#include "data/DrillQueries.h"
#include "data/Transaction.h"
#include "drill/DrillSupport.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "platform/Services.h"

#include <initializer_list>

using namespace drill;

namespace {

const char* const kQuestionMemoryWhy =
    "The Question Memory remembers all the questions you incorrectly answered and displays the statitics on "
    "the Table Of Content Window.  Deleting it will reset your questions statistics to 0.";
const char* const kElephantWhy = "The Elephant Memory remembers all the questions you incorrectly answered no "
                                 "matter if you reset the Standard Question Memory.";

bool confirmed(const char* question, const char* why)
{
    return plat::MsgBoxQuestion(QString::fromLatin1(question) + QStringLiteral("\r\r") + QString::fromLatin1(why)) == plat::kYes;
}

void closingNotice()
{
    plat::MsgBox(QStringLiteral("Please exit out of chapter for changes to take effect."));
}

// One confirmed set of writes over whole tables.
using BankWrite = bool (*)(const data::DatabasePtr&);
void bulkClear(frmMain& window, const char* question, const char* why, std::initializer_list<BankWrite> writes)
{
    if (!confirmed(question, why))
        return;
    window.setMouseCursor(plat::Cursor::Wait);
    // The writes are one step: all of them reach the bank, or none.
    data::Transaction batch(window.QZ7CD);
    for (BankWrite write : writes)
        if (batch.ok())
            write(window.QZ7CD);
    const bool stored = batch.commit();
    window.setMouseCursor(plat::Cursor::Arrow);
    if (stored)
        closingNotice();
}

enum class Memory { Question, Elephant, Markers };

// Walks `set`, row by row, writing each, as part of the caller's step.
void clearRows(data::RecordSet& set, Memory memory, const data::Transaction& step)
{
    using data::QuestionColumn;
    for (set.MoveFirst(); !set.EOF_() && step.ok(); set.MoveNext()) {
        set.Edit();
        switch (memory) {
        case Memory::Question:
            data::assignQuestionField(set, QuestionColumn::X, QString());
            data::assignQuestionField(set, QuestionColumn::Remember, QStringLiteral("R"));
            break;
        case Memory::Elephant:
            data::assignQuestionField(set, QuestionColumn::Elephant, QString());
            break;
        case Memory::Markers:
            data::assignQuestionField(set, QuestionColumn::Remember, QStringLiteral("R"));
            break;
        }
        data::partOfStep(set, set.Update());
    }
}

// The questions of `set` cleared, and the set made the drill set, walked
// from its first question: one step. The window changes only once the bank
// has stored it; refused (the bank said why), the drill set, its position,
// the session marks and every field stay as they were.
bool clearSet(frmMain& window, Memory memory, const data::Read<data::RecordSet>& set)
{
    if (!set)
        return false;
    data::Read<data::RecordSet> marks;
    {
        data::Transaction step(window.QZ7CD);
        if (step.ok()) {
            marks = window.ClearedSessionMarks();
            data::partOfStep(window.QZ7CD, bool(marks));
        }
        clearRows(*set, memory, step);
        if (!step.commit())
            return false;
    }
    window.WalkNewDrillSet(set.set(), marks.set());
    return true;
}

// The chapter items act on the chapter key's questions, on the whole bank for
// "All". A chapter without questions leaves the drill set as it was rather
// than empty.
void clearChapter(frmMain& window, Memory memory, const char* question, const char* why)
{
    if (!confirmed(question, why))
        return;
    window.setMouseCursor(plat::Cursor::Wait);
    const data::Read<data::RecordSet> chapter = window.SelectChapterOrBank(window.txtK().Text());
    const bool stored = chapter && (chapter->RecordCount() == 0 || clearSet(window, memory, chapter));
    window.setMouseCursor(plat::Cursor::Arrow);
    if (stored)
        closingNotice();
}

} // namespace

// --- the memory box --------------------------------------------------------------------

// The memory box's Question Memory also empties every chapter's high score.
void frmMain::cmdClearMemory_Action()
{
    bulkClear(*this, "Are you sure you want to delete the Question Memory For The Entire Database? ",
              kQuestionMemoryWhy,
              {&data::clearQuestionMemory, &data::clearHighScores, &data::resetAnswerMarkers});
}

void frmMain::cmdClearElephant_Action()
{
    bulkClear(*this, "Are you sure you want to delete the Elephant Memory For The Entire Database? ",
              kElephantWhy, {&data::clearElephantMemory});
}

void frmMain::cmdClearSnoop_Action()
{
    bulkClear(*this, "Are you sure you want to reset the Snoop Memory? ",
              "The Snoop Memory keeps track of your answer choices for each question.",
              {&data::clearSnoopMemory});
}

// --- the Questions menu -----------------------------------------------------------------

bool frmMain::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action()
{
    clearChapter(*this, Memory::Question, "Are you sure you want to delete the Question Memory For This Chapter? ",
                 kQuestionMemoryWhy);
    return false;
}

bool frmMain::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action()
{
    bulkClear(*this, "Are you sure you want to delete the Question Memory For The Entire Database? ",
              kQuestionMemoryWhy, {&data::clearQuestionMemory, &data::resetAnswerMarkers});
    return false;
}

bool frmMain::ClearElephantChapter_Action()
{
    clearChapter(*this, Memory::Elephant, "Are you sure you want to delete the Elephant Memory For This Chapter? ",
                 kElephantWhy);
    return false;
}

bool frmMain::ClearAllElephantMemory_Action()
{
    bulkClear(*this, "Are you sure you want to delete the Elephant Memory For The Entire Database? ",
              kElephantWhy, {&data::clearElephantMemory});
    return false;
}

// The markers need no confirmation: "not answered since the last reset" for
// every question of the bank.
bool frmMain::ClearMarkers_Action()
{
    if (clearSet(*this, Memory::Markers, data::allQuestions(QZ7CD)))
        closingNotice();
    return false;
}
