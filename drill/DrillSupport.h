#pragma once
// What the drill's handler files share: tables of the drill window's
// controls, the answer-mode texts, and the few steps that several handlers
// take alike. Only the drill's own .cpp files include it.
#include "data/AppearanceQueries.h"
#include "data/QuestionColumn.h"
#include "drill/ContentsLink.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "platform/Text.h"

#include <QString>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

namespace drill {

// A drill window control of one kind, as its typed accessor. Tables of
// controls list accessors, so a misspelt or mistyped control fails the build.
template <typename Kind>
using Accessor = Kind& (frmMain::*)() const;
using FieldAccessor = Accessor<plat::TextField>;
using AreaAccessor = Accessor<plat::MagicSpellerTA>;
using LabelAccessor = Accessor<plat::Label>;

// Any control, whatever its kind, for tables that mix kinds.
using AnyAccessor = plat::Control& (*)(const frmMain&);
template <auto Get>
plat::Control& anyControl(const frmMain& window)
{
    return (window.*Get)();
}

// The four option texts, A to D, their radio buttons and their pictures.
inline constexpr AreaAccessor kOptionTexts[] = {&frmMain::txtA, &frmMain::txtB, &frmMain::txtC, &frmMain::txtD};
inline constexpr Accessor<plat::RadioButton> kOptionButtons[] = {&frmMain::optA, &frmMain::optB, &frmMain::optC,
                                                                  &frmMain::optD};
inline constexpr Accessor<plat::Canvas> kOptionPictures[] = {&frmMain::radA, &frmMain::radB, &frmMain::radC,
                                                             &frmMain::radD};
// The session's four counters.
inline constexpr FieldAccessor kCounters[] = {&frmMain::txtCount1, &frmMain::txtCorrect, &frmMain::txtIncorrect,
                                              &frmMain::txtScore};

inline plat::CheckBox& speakBox(const frmMain& window) { return window.chkSpeak(); }

// The answer modes. Settings1.state stores a mode's text, and txtOption shows
// it while the drill window is open.
enum class AnswerMode { UseAnswerButton, BypassAnswerButton, TurboAnswer, DontTell, ShowOnlyCorrect };
inline constexpr const char* kUseAnswerButton = "Use Answer Button";
inline constexpr const char* kBypassAnswerButton = "Bypass Answer Button";
inline constexpr const char* kTurboAnswer = "Turbo-Answer";
inline constexpr const char* kDontTell = "Don't Tell Me How I'm Doing";
inline constexpr const char* kShowOnlyCorrect = "Show Only Correct Answer";
inline constexpr const char* kModeTexts[] = {kUseAnswerButton, kBypassAnswerButton, kTurboAnswer, kDontTell,
                                             kShowOnlyCorrect};
inline const char* modeText(AnswerMode mode) { return kModeTexts[static_cast<int>(mode)]; }

// The mode a fresh bank drills in. A bank without its settings row drills in
// it too (it cannot be kept, and a mode chosen lasts as long as the window).
inline constexpr AnswerMode kFreshBankMode = AnswerMode::UseAnswerButton;

// The mode a stored or shown text stands for, without regard to letter case.
// Any other text (none, empty, a word of another program's) is the fresh
// bank's mode: every mode shows its verdict somewhere, and a text of none
// would have answers graded and counted with no verdict and no Answer button.
AnswerMode answerModeOf(const QString& text);

inline AnswerMode mode(const frmMain& window) { return answerModeOf(window.txtOption().Text()); }
inline bool inMode(const frmMain& window, AnswerMode answerMode) { return mode(window) == answerMode; }
inline bool isAll(const QString& key) { return plat::sameText(key, "All"); }

// The texts of a question the editor unlocks and checks for spelling: the
// question, its four options and its notes.
inline std::array<plat::TextArea*, 6> questionTexts(const frmMain& window)
{
    return {&window.txtQuestion(), &window.txtA(), &window.txtB(), &window.txtC(), &window.txtD(), &window.txtNotes()};
}
// The fields of the question shown, its texts and its answer letter and
// level: the editor unlocks them, any change of them is an edit, and they are
// the only fields from which Return reaches the window's default button.
struct QuestionFields {
    std::array<plat::TextArea*, 6> texts;
    std::array<plat::TextField*, 2> letterAndLevel;
    bool holds(const plat::Control& control) const
    {
        return std::find(texts.begin(), texts.end(), &control) != texts.end() ||
               std::find(letterAndLevel.begin(), letterAndLevel.end(), &control) != letterAndLevel.end();
    }
};
inline QuestionFields questionFields(const frmMain& window)
{
    return {questionTexts(window), {&window.txtAnswer(), &window.txtLevel()}};
}

// The drill set has a question to write to: one that was read.
inline bool hasCurrentRow(const frmMain& window)
{
    return window.rs && !window.rs->EOF_() && !window.rs->rowUnread();
}

// One row write of the drill set's current row: edit, assignments, update. Each value is first put into its field; the row takes the field's
// trimmed text. Without a current row nothing is written.
struct FieldToColumn {
    FieldAccessor field;
    data::QuestionColumn column;
    QString value;
};
void writeRow(frmMain& window, std::initializer_list<FieldToColumn> writes);

// The rows one answer writes (its verdict, its choice and its session mark)
// go to the bank in one data::Transaction. The confirmation moves on only
// once its writes are stored: on its own commit, or, pushed by the grading,
// whose scope holds its own, on the grading's commit. When the bank refuses
// the answer, what the grading and the confirmation showed (texts, the
// correct letter and the verdict) is put back, so that nothing is counted or
// shown as graded that the bank does not hold.
class AnswerOnScreen {
public:
    explicit AnswerOnScreen(frmMain& window);
    void putBack();

private:
    std::vector<std::pair<plat::Control*, QString>> texts_;
    bool answerShown_;
    bool verdictShown_;
    // The editor's Save and Update, shown and enabled, which the Examforge
    // check sets.
    std::vector<std::tuple<plat::Control*, bool, bool>> offered_;
    frmMain& window_;
};

// The verdict on a choice; txtSA mirrors it as "Correct" or "Incorrect".
enum class Verdict { None, Correct, Incorrect };
inline const char* verdictText(Verdict verdict)
{
    return verdict == Verdict::Correct ? "Correct" : verdict == Verdict::Incorrect ? "Incorrect" : "";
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
Verdict gradeChoice(frmMain& window, const QString& letter, bool counted);

// A count field raised by one: its numeric value plus 1, as a whole number.
void raiseCount(plat::TextField& count);
// The score from the correct and incorrect counts. With neither counted
// there is no share to give, and the field keeps its text.
void recomputeScore(frmMain& window);

// Shows the mode in txtOption and applies its row of the answer-mode table:
// the four mode items, the Answer button, the score box and Cheat; with
// `optionTexts` also the option texts (all four shown, or only the correct one).
void showAnswerMode(frmMain& window, AnswerMode answerMode, bool optionTexts);

// Shows the option texts as the window's mode wants them: only the correct
// one under Show Only Correct Answers, else all four.
void showOptionTexts(frmMain& window);

// Clears the choice of the question shown: no option chosen, the picture
// radio buttons dark, the correct letter hidden and, unless kept, the verdict.
void clearChoice(frmMain& window, bool keepVerdict);

// Reads the chapter afresh as the drill set and shows its question numbered
// `qnum` (QNUM), or the end of the set when none has that number.
void showChapterAt(frmMain& window, const QString& chapter, const QString& qnum);

// The text face, size and colour held by the appearance panel, applied to
// the question, option and notes texts.
void applyTextSettings(frmMain& window);
// Stores the appearance panel's choice in the settings row `row` (read into
// the window's rs2). A read or store the bank refused (it said why) shows the
// settings as last read again, and gives false.
bool storeTextSettings(frmMain& window, const data::Read<data::RecordSet>& row, const data::SettingsWrite& columns);
// The face, size and colour of a settings row in the appearance fields,
// applied to the question texts.
void showTextSettings(frmMain& window, const data::SettingsRow& settings);

// The verdict and the correct option of the question just answered, taken
// before a confirmation moves on: the voice assist speaks them afterwards.
struct AnsweredQuestion {
    Verdict verdict;
    QString letter;
    QString optionA, optionB, optionC, optionD;
};
AnsweredQuestion answeredQuestion(const frmMain& window);
void speakVerdict(const AnsweredQuestion& answered);

// Starts a fresh drill of a chapter (or "All") in the open window, as a
// choice in its chapter popup does: key, drill set, zeroed counters, menus.
// False, the drill and the popup as they were, when the bank refused it.
bool switchChapter(frmMain& window, const QString& key);

// The chapter popup shows `key` without choosing it (no switch follows).
void showInPopup(frmMain& window, const QString& key);

// The session's stopwatch from zero and its date and time from now.
void startSessionClock(frmMain& window);

// A set entry that found no rows says so; the drill window stays open on
// the empty set, where nothing moves, is graded or is spoken.
inline constexpr const char* kNothingToDrill = "There are no questions to drill in this selection.";
// True, after the notice, when the drill set has no rows.
bool tellWhenEmpty(frmMain& window);
// The drill set has no rows to walk.
inline bool emptySet(const frmMain& window) { return !window.rs || window.rs->RecordCount() == 0; }

// Gives review mode its way into this window (drill/ReviewLink.cpp).
void installReviewLink();

} // namespace drill
