// The drill sets of the Questions menu and of the entry buttons that the
// contents window pushes, and the replacement step every set shares.
#include "data/DrillQueries.h"
#include "drill/DrillSupport.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "platform/Services.h"
#include "platform/Text.h"

using namespace drill;

namespace {

const char* const kNoIncorrect = "You have no incorrectly answered questions currently stored.";

// Which form of a set's query a launch takes: always the whole bank's,
// always the chapter's, or decided by the drill window's or the contents
// window's key ("All" is the whole bank).
enum class Form { Bank, Chapter, DrillKey, ContentsKey };

// One drill set: its query, which form of it, the notice for an empty set
// (nullptr: none, for the reloads after editing, which ask their own
// question) and whether an empty set ends the window or stays.
struct SetSpec {
    Form form;
    data::DrillSet set;
    const char* notice;
    bool leaves = true;
};

using data::DrillSet;
const SetSpec kAllIncorrect{Form::Bank, DrillSet::Incorrect, kNoIncorrect};
const SetSpec kChapterIncorrect{Form::Chapter, DrillSet::Incorrect, kNoIncorrect};
const SetSpec kChapterElephant{Form::Chapter, DrillSet::Elephant, kNoIncorrect};
const SetSpec kAllElephant{Form::Bank, DrillSet::Elephant, kNoIncorrect};
const SetSpec kLevel1{Form::DrillKey, DrillSet::Level1, "THERE ARE NO LEVEL 1 QUESTIONS."};
const SetSpec kLevel2{Form::DrillKey, DrillSet::Level2, "THERE ARE NO LEVEL 2 QUESTIONS."};
const SetSpec kBothLevels{Form::DrillKey, DrillSet::Stored, kNothingToDrill, false};
const SetSpec kStoredOrder{Form::DrillKey, DrillSet::Stored, kNothingToDrill, false};
const SetSpec kRandomOrder{Form::DrillKey, DrillSet::RandomOrder, kNothingToDrill, false};
const SetSpec kUnanswered{Form::ContentsKey, DrillSet::Unanswered, "You have no unanswered questions currently stored."};
const SetSpec kIncorrectEntry{Form::ContentsKey, DrillSet::Incorrect, kNoIncorrect};
const SetSpec kReloadChapter{Form::Chapter, DrillSet::Stored, nullptr};
const SetSpec kReloadDatabase{Form::DrillKey, DrillSet::Stored, nullptr};

QString drillKey(const frmMain& window)
{
    return window.txtK().Text();
}

// The key that decides between bank and chapter is also the one the
// chapter is selected with: the entry buttons the contents window pushes
// drill the chapter it names.
data::Read<data::RecordSet> selectSet(frmMain& window, const SetSpec& spec)
{
    const QString key = spec.form == Form::ContentsKey ? contentsWindow().txtK().Text() : drillKey(window);
    const bool all = spec.form == Form::Bank || (spec.form != Form::Chapter && isAll(key));
    return all ? data::drillSetOfBank(window.QZ7CD, spec.set) : data::drillSetOfChapter(window.QZ7CD, spec.set, key);
}

// Replaces the drill set; an empty one gets the set's notice and, for most
// sets, ends the window.
void runSet(frmMain& window, const SetSpec& spec)
{
    if (!window.ReplaceDrillSet(selectSet(window, spec)) || !spec.notice)
        return;
    if (spec.leaves)
        window.EmptySetReturn(QString::fromLatin1(spec.notice));
    else if (emptySet(window))
        plat::MsgBox(QString::fromLatin1(spec.notice));
}

// The sets of questions tagged in their notes, over the whole bank.
void runMemoSet(frmMain& window, const char* marker)
{
    if (window.ReplaceDrillSet(data::questionsTagged(window.QZ7CD, QLatin1String(marker))))
        tellWhenEmpty(window);
}

} // namespace

// --- the steps every set shares ----------------------------------------------------

// A new set is walked from its start: the session marks belong to positions
// of the set they were made in, so they are cleared with it, and the
// position, the mark cursor and the progress bar start again on row 1. As
// with First, no option stays chosen: a chosen option could not be chosen
// again for the new first question.
bool frmMain::ReplaceDrillSet(const data::Read<data::RecordSet>& set)
{
    if (!set)
        return false;
    // Marks the bank would not clear (it said why) would keep the new set's
    // answers from being counted: the drill goes on with the set it had.
    const data::Read<data::RecordSet> marks = ClearedSessionMarks();
    if (!marks)
        return false;
    WalkNewDrillSet(set.set(), marks.set());
    return true;
}

data::Read<data::RecordSet> frmMain::ClearedSessionMarks()
{
    if (!data::clearSessionMarks(QZ7CD))
        return {};
    return data::sessionMarks(QZ7CD);
}

void frmMain::WalkNewDrillSet(const data::RecordSetPtr& set, const data::RecordSetPtr& marks)
{
    rs = set;
    wq = marks;
    rs->MoveFirst();
    drill::clearChoice(*this, false);
    ShowDrillSetPosition();
}

void frmMain::ShowDrillSetPosition()
{
    if (rs->EOF_())
        rs->MoveFirst();
    const int position = rs->EOF_() ? 1 : rs->position() + 1;
    if (wq) {
        wq->MoveFirst();
        for (int markRow = 1; markRow < position; ++markRow)
            wq->MoveNext();
    }
    txtSet().setText(plat::Str(position));
    UpdateDisplay();
    auto& bar = ProgressBar1();
    bar.setMaximum(rs->RecordCount());
    bar.setValue(rs->RecordCount() > 0 ? position : 0);
}

bool drill::tellWhenEmpty(frmMain& window)
{
    if (!emptySet(window))
        return false;
    plat::MsgBox(QString::fromLatin1(kNothingToDrill));
    return true;
}

// An empty set is told by its row count, not by an empty chapter field, so a
// question without a chapter name does not end the window.
bool frmMain::EmptySetReturn(const QString& notice)
{
    if (!rs || rs->RecordCount() > 0)
        return false;
    plat::MsgBox(notice);
    contentsWindow().Show();
    Close();
    return true;
}

data::Read<data::RecordSet> frmMain::SelectChapterOrBank(const QString& key)
{
    return isAll(key) ? data::wholeBank(QZ7CD) : data::chapterQuestions(QZ7CD, key);
}

// --- the Questions menu ------------------------------------------------------------

bool frmMain::QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action()
{
    runSet(*this, kAllIncorrect);
    return false;
}

bool frmMain::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action()
{
    runSet(*this, kChapterIncorrect);
    return false;
}

bool frmMain::QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action()
{
    runSet(*this, kChapterElephant);
    return false;
}

bool frmMain::QuestionsAllElephant_Action()
{
    runSet(*this, kAllElephant);
    return false;
}

bool frmMain::QuestionsDisplayLevel1QuestionsOnly_Action()
{
    runSet(*this, kLevel1);
    return false;
}

bool frmMain::QuestionsDisplayLevel2QuestionsOnly_Action()
{
    runSet(*this, kLevel2);
    return false;
}

bool frmMain::QuestionsResetToDisplayBothLevels_Action()
{
    runSet(*this, kBothLevels);
    return false;
}

bool frmMain::QuestionsOrderQuestions_Action()
{
    runSet(*this, kStoredOrder);
    return false;
}

bool frmMain::QuestionsRamdomizeQuestions_Action()
{
    runSet(*this, kRandomOrder);
    return false;
}

// --- entry buttons the contents window pushes --------------------------------------

void frmMain::cmdUnanswered_Action()
{
    runSet(*this, kUnanswered);
}

void frmMain::cmdResume3_Action()
{
    runSet(*this, kIncorrectEntry);
}

// Without Elephant questions the user still lands in a drill: the whole
// chapter (or bank) instead, and the contents window says why.
void frmMain::cmdElephant_Action()
{
    const QString key = contentsWindow().txtK().Text();
    const bool all = isAll(key);
    const auto elephant = all ? data::drillSetOfBank(QZ7CD, DrillSet::Elephant)
                              : data::drillSetOfChapter(QZ7CD, DrillSet::Elephant, key);
    if (!ReplaceDrillSet(elephant) || rs->RecordCount() > 0)
        return;
    plat::MsgBox(QStringLiteral("You have no Elephant Memory questions currently stored.\r\r"
                                "Question Database Resetting."));
    if (!ReplaceDrillSet(all ? data::wholeBank(QZ7CD) : data::chapterQuestions(QZ7CD, key)))
        return;
    contentsWindow().Show();
}

// The question double-clicked in the contents window, looked for from the
// current row on. Not found, the walk goes back to the first question.
void frmMain::cmdFindFast_Action()
{
    if (!rs)
        return;
    const QString wanted = contentsWindow().txtQuestion().Text();
    while (!rs->EOF_() && !plat::sameText(data::questionField(rs.get(), data::QuestionColumn::Question), wanted))
        rs->MoveNext();
    ShowDrillSetPosition();
}

void frmMain::FindChange() { runMemoSet(*this, "CodeRQ"); }
void frmMain::FindNew() { runMemoSet(*this, "NTQ"); }
void frmMain::FindScene() { runMemoSet(*this, "SCQ"); }

// --- reloads after the editor changed rows ------------------------------------------

void frmMain::ReloadChapter()
{
    runSet(*this, kReloadChapter);
}

void frmMain::ReloadDatabase()
{
    runSet(*this, kReloadDatabase);
}
