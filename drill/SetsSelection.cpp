// The drill sets of the Questions menu and of the entry buttons that the
// contents window pushes, and the replacement step every set shares.
#include "contents/frmContents.h"
#include "drill/DrillSupport.h"
#include "drill/SetsQueries.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "platform/Services.h"
#include "platform/Text.h"

using namespace drill;

namespace {

const char* const kNoIncorrect = "You have no incorrectly answered questions currently stored.";

// Which key decides between the whole-bank and the chapter statement.
enum class Test { None, DrillKey, ContentsKey };

// One drill set: its statement for "All" and for a chapter (nullptr: the
// other form serves every key), and the notice for an empty set (nullptr:
// an empty set stays).
struct SetSpec {
    Test test;
    const char* all;
    const char* chapter;
    const char* notice;
};

const char* const kX = "SELECT * FROM Questions WHERE UPPER(X) = 'X'";
const char* const kXChapter = "SELECT * FROM Questions WHERE UPPER(X) = 'X' And UPPER(Chapter) = UPPER(?)";
const char* const kElephant = "SELECT * FROM Questions WHERE UPPER(Elephant) = 'X'";
const char* const kElephantChapter =
    "SELECT * FROM Questions WHERE UPPER(Elephant) = 'X' And UPPER(Chapter) = UPPER(?)";

const SetSpec kAllIncorrect{Test::None, kX, nullptr, kNoIncorrect};
const SetSpec kChapterIncorrect{Test::None, nullptr, kXChapter, kNoIncorrect};
const SetSpec kChapterElephant{Test::None, nullptr, kElephantChapter, kNoIncorrect};
const SetSpec kAllElephant{Test::None, kElephant, nullptr, kNoIncorrect};
const SetSpec kLevel1{Test::DrillKey, "SELECT * FROM Questions WHERE UPPER(FF) = '1'",
                      "SELECT * FROM Questions WHERE UPPER(FF) = '1' And UPPER(Chapter) = UPPER(?)",
                      "THERE ARE NO LEVEL 1 QUESTIONS."};
const SetSpec kLevel2{Test::DrillKey, "SELECT * FROM Questions WHERE UPPER(FF) = '2'",
                      "SELECT * FROM Questions WHERE UPPER(FF) = '2' And UPPER(Chapter) = UPPER(?)",
                      "THERE ARE NO LEVEL 2 QUESTIONS."};
const SetSpec kBothLevels{Test::DrillKey, sets::kWholeBank, sets::kChapter, nullptr};
const SetSpec kStoredOrder{Test::DrillKey, sets::kWholeBank, sets::kChapter, nullptr};
const SetSpec kRandomOrder{Test::DrillKey,
                           "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, "
                           "Memo, FF, Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions "
                           "order by random()",
                           "SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?) order by random()", nullptr};
const SetSpec kUnanswered{Test::ContentsKey, "SELECT * FROM Questions WHERE UPPER(Remember) = 'R'",
                          "SELECT * FROM Questions WHERE UPPER(Remember) = 'R' And UPPER(Chapter) = UPPER(?)",
                          "You have no unanswered questions currently stored."};
const SetSpec kIncorrectEntry{Test::ContentsKey, kX, kXChapter, kNoIncorrect};
const SetSpec kReloadChapter{Test::None, nullptr, sets::kChapter, nullptr};
const SetSpec kReloadDatabase{Test::DrillKey, sets::kWholeBank, sets::kChapter, nullptr};

QString drillKey(const frmMain& w)
{
    return field(w, "txtK").Text();
}

// The chapter key is always the drill window's own; the test may read the
// contents window's, as the entry buttons are pushed right after it set both.
data::RecordSetPtr selectSet(frmMain& w, const SetSpec& spec)
{
    const QString key = drillKey(w);
    bool all = false;
    switch (spec.test) {
    case Test::None: all = spec.chapter == nullptr; break;
    case Test::DrillKey: all = isAll(key); break;
    case Test::ContentsKey: all = isAll(contentsWindow().txtK().Text()); break;
    }
    if (all)
        return w.QZ7CD->SQLSelect(QString::fromLatin1(spec.all));
    return w.QZ7CD->SQLSelect(QString::fromLatin1(spec.chapter), {key});
}

// Replaces the drill set; an empty one ends the window when the set has a notice.
void runSet(frmMain& w, const SetSpec& spec)
{
    if (!w.ReplaceDrillSet(selectSet(w, spec)) || !spec.notice)
        return;
    w.EmptySetReturn(QString::fromLatin1(spec.notice));
}

// The sets of questions tagged in their notes, over the whole bank.
void runMemoSet(frmMain& w, const char* marker)
{
    w.ReplaceDrillSet(w.QZ7CD->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE (Memo) Like ?"),
                                         {QLatin1Char('%') + QLatin1String(marker) + QLatin1Char('%')}));
}

} // namespace

// --- the steps every set shares ----------------------------------------------------

// A new set is walked from its start: the session marks belong to positions
// of the set they were made in, so they are cleared with it, and the
// position, the mark cursor and the progress bar start again on row 1. As
// with First, no option stays chosen: a chosen option could not be chosen
// again for the new first question.
bool frmMain::ReplaceDrillSet(data::RecordSetPtr set)
{
    if (!set)
        return false;
    rs = std::move(set);
    QZ7CD->SQLExecute(QStringLiteral("update Mark set XX=''"));
    wq = QZ7CD->SQLSelect(QString::fromLatin1(sets::kMarks));
    rs->MoveFirst();
    drill::clearChoice(*this, false);
    ShowDrillSetPosition();
    return true;
}

void frmMain::ShowDrillSetPosition()
{
    if (rs->EOF_())
        rs->MoveFirst();
    const int position = rs->EOF_() ? 1 : rs->position() + 1;
    if (wq) {
        wq->MoveFirst();
        for (int k = 1; k < position; ++k)
            wq->MoveNext();
    }
    label(*this, "txtSet").setText(plat::Str(position));
    UpdateDisplay();
    auto& bar = ctl<plat::ProgressBar>(QStringLiteral("ProgressBar1"));
    bar.setMaximum(rs->RecordCount());
    bar.setValue(rs->RecordCount() > 0 ? position : 0);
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

data::RecordSetPtr frmMain::SelectChapterOrBank(const QString& key)
{
    if (isAll(key))
        return QZ7CD->SQLSelect(QString::fromLatin1(sets::kWholeBank));
    return QZ7CD->SQLSelect(QString::fromLatin1(sets::kChapter), {key});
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
    const QString key = drillKey(*this);
    const bool all = isAll(contentsWindow().txtK().Text());
    const auto elephant = all ? QZ7CD->SQLSelect(QString::fromLatin1(kElephant))
                              : QZ7CD->SQLSelect(QString::fromLatin1(kElephantChapter), {key});
    if (!ReplaceDrillSet(elephant) || rs->RecordCount() > 0)
        return;
    plat::MsgBox(QStringLiteral("You have no Elephant Memory questions currently stored.\r\r"
                                "Question Database Resetting."));
    ReplaceDrillSet(all ? QZ7CD->SQLSelect(QString::fromLatin1(sets::kWholeBank))
                        : QZ7CD->SQLSelect(QString::fromLatin1(sets::kChapter), {key}));
    contentsWindow().Show();
}

// The question double-clicked in the contents window, looked for from the
// current row on. Not found, the walk goes back to the first question.
void frmMain::cmdFindFast_Action()
{
    if (!rs)
        return;
    const QString wanted = contentsWindow().txtQuestion().Text();
    while (!rs->EOF_() && rs->Field(QStringLiteral("Question")).compare(wanted, Qt::CaseInsensitive) != 0)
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
