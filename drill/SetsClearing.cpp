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

// A column value written through the memory box field that shows it.
void storeThroughField(frmMain& window, drill::FieldAccessor field, data::QuestionColumn column, const QString& value)
{
    auto& shown = (window.*field)();
    shown.setText(value);
    data::assignQuestionField(*window.rs, column, shown.Text().trimmed());
}

enum class Memory { Question, Elephant, Markers };

// Walks the drill set, row by row, writing each, in one transaction: every
// row is cleared or none. False when the bank refused.
bool clearRows(frmMain& window, Memory memory)
{
    data::Transaction batch(window.QZ7CD);
    for (window.rs->MoveFirst(); !window.rs->EOF_() && batch.ok(); window.rs->MoveNext()) {
        window.rs->Edit();
        switch (memory) {
        case Memory::Question:
            storeThroughField(window, &frmMain::txtX, data::QuestionColumn::X, QString());
            storeThroughField(window, &frmMain::txtRemember, data::QuestionColumn::Remember, QStringLiteral("R"));
            break;
        case Memory::Elephant:
            storeThroughField(window, &frmMain::txtElephant, data::QuestionColumn::Elephant, QString());
            break;
        case Memory::Markers:
            storeThroughField(window, &frmMain::txtRemember, data::QuestionColumn::Remember, QStringLiteral("R"));
            break;
        }
        data::partOfStep(*window.rs, window.rs->Update());
        if (memory == Memory::Question)
            window.UpdateDisplay();
    }
    const bool stored = batch.commit();
    window.rs->MoveFirst();
    window.ShowDrillSetPosition();
    return stored;
}

// The questions of `set` cleared as the drill set: false, with nothing said
// beyond the bank's own notice, when the bank refused the read, the
// replacement of the drill set or the clear.
bool clearSet(frmMain& window, Memory memory, const data::Read<data::RecordSet>& set)
{
    return window.ReplaceDrillSet(set) && clearRows(window, memory);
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
