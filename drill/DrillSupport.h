#pragma once
// What the drill's handler files share: typed lookups of the drill window's
// controls, the answer-mode texts, and the few steps that several handlers
// take alike. Only the drill's own .cpp files include it.
#include "data/QuestionColumn.h"
#include "drill/ContentsLink.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "platform/Text.h"

#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace drill {

inline plat::TextField& field(const frmMain& w, const char* name) { return w.ctl<plat::TextField>(QLatin1String(name)); }
inline plat::Label& label(const frmMain& w, const char* name) { return w.ctl<plat::Label>(QLatin1String(name)); }
inline plat::TextArea& area(const frmMain& w, const char* name) { return w.ctl<plat::TextArea>(QLatin1String(name)); }
inline plat::PushButton& button(const frmMain& w, const char* name) { return w.ctl<plat::PushButton>(QLatin1String(name)); }
inline plat::RadioButton& option(const frmMain& w, const char* name) { return w.ctl<plat::RadioButton>(QLatin1String(name)); }
inline plat::Canvas& canvas(const frmMain& w, const char* name) { return w.ctl<plat::Canvas>(QLatin1String(name)); }
inline plat::Timer& timer(const frmMain& w, const char* name) { return w.ctl<plat::Timer>(QLatin1String(name)); }
inline plat::Control& control(const frmMain& w, const char* name) { return w.ctl<plat::Control>(QLatin1String(name)); }
inline plat::CheckBox& speakBox(const frmMain& w) { return w.chkSpeak(); }

// The answer modes, as stored in Settings1.state and shown in txtOption.
inline constexpr const char* kUseAnswerButton = "Use Answer Button";
inline constexpr const char* kBypassAnswerButton = "Bypass Answer Button";
inline constexpr const char* kTurboAnswer = "Turbo-Answer";
inline constexpr const char* kDontTell = "Don't Tell Me How I'm Doing";
inline constexpr const char* kShowOnlyCorrect = "Show Only Correct Answer";

inline QString mode(const frmMain& w) { return w.txtOption().Text(); }
inline bool inMode(const frmMain& w, const char* m) { return plat::sameText(mode(w), m); }
inline bool isAll(const QString& key) { return plat::sameText(key, "All"); }

// The drill set has a question to write to.
inline bool hasCurrentRow(const frmMain& w) { return w.rs && !w.rs->EOF_(); }

// One row write of the drill set's current row: edit, assignments, update. Each value is first put into its field; the row takes the field's
// trimmed text. Without a current row nothing is written.
struct FieldToColumn {
    const char* field;
    data::QuestionColumn column;
    QString value;
};
void writeRow(frmMain& w, std::initializer_list<FieldToColumn> writes);

// The rows one answer writes (its verdict, its choice and its session mark)
// go to the bank in one data::Transaction. The confirmation commits its own
// before the drill moves on; pushed by the grading, its scope is a savepoint
// in the grading's, which stores the whole answer when the push returns.
// When the bank refuses the answer, what the grading showed is put back, so
// that nothing is counted or shown as graded that the bank does not hold.
class AnswerOnScreen {
public:
    explicit AnswerOnScreen(frmMain& w);
    void putBack();

private:
    std::vector<std::pair<plat::Control*, QString>> texts_;
};

// The verdict on a choice; txtSA mirrors it as "Correct" or "Incorrect".
enum class Verdict { None, Correct, Incorrect };
inline const char* verdictText(Verdict v)
{
    return v == Verdict::Correct ? "Correct" : v == Verdict::Incorrect ? "Incorrect" : "";
}
inline Verdict verdictOf(const QString& shown)
{
    if (plat::sameText(shown, "Correct"))
        return Verdict::Correct;
    return plat::sameText(shown, "Incorrect") ? Verdict::Incorrect : Verdict::None;
}

// The one grading of a choice (a letter) against the question shown: the
// verdict shown in txtSA, the correct or incorrect count raised when the
// answer counts, the question's memory flags (X, Elephant, E) and the chosen
// letter (snoop) written to its row.
Verdict gradeChoice(frmMain& w, const QString& letter, bool counted);

// A count field raised by one: its numeric value plus 1, as a whole number.
void raiseCount(plat::TextField& count);
// The score from the correct and incorrect counts. With neither counted
// there is no share to give, and the field keeps its text.
void recomputeScore(frmMain& w);

// The answer mode's row of the answer-mode table: the four mode items, the
// Answer button, the score box and Cheat; with `optionTexts` also the
// option texts (all four shown, or only the correct one).
void applyAnswerModeRow(frmMain& w, bool optionTexts);

// Clears the choice of the question shown: no option chosen, the picture
// radio buttons dark, the correct letter hidden and, unless kept, the verdict.
void clearChoice(frmMain& w, bool keepVerdict);

// Reads the chapter afresh as the drill set and shows its question numbered
// `qnum` (QNUM), or the end of the set when none has that number.
void showChapterAt(frmMain& w, const QString& chapter, const QString& qnum);

// The text face, size and colour held by the appearance panel, applied to
// the question, option and notes texts.
void applyTextSettings(frmMain& w);

// The verdict and the correct option of the question just answered, taken
// before a confirmation moves on: the voice assist speaks them afterwards.
struct AnsweredQuestion {
    Verdict verdict;
    QString letter;
    QString a, b, c, d;
};
AnsweredQuestion answeredQuestion(const frmMain& w);
void speakVerdict(const AnsweredQuestion& answered);

// Starts a fresh drill of a chapter (or "All") in the open window, as a
// choice in its chapter popup does: key, drill set, zeroed counters, menus.
void switchChapter(frmMain& w, const QString& key);

// The session's stopwatch from zero and its date and time from now.
void startSessionClock(frmMain& w);

// A set entry that found no rows says so; the drill window stays open on
// the empty set, where nothing moves, is graded or is spoken.
inline constexpr const char* kNothingToDrill = "There are no questions to drill in this selection.";
// True, after the notice, when the drill set has no rows.
bool tellWhenEmpty(frmMain& w);
// The drill set has no rows to walk.
inline bool emptySet(const frmMain& w) { return !w.rs || w.rs->RecordCount() == 0; }

// Gives review mode its way into this window (drill/ReviewLink.cpp).
void installReviewLink();

} // namespace drill
