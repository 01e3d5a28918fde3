#pragma once
// A launch into the drill window as one value: the chapter it names, the set
// of that chapter it drills and what it does with the window. Every window
// that starts a drill builds one and hands it to drill::launch.
#include <QString>
#include <optional>

namespace drill {

// The questions a launch drills, of the chapter it names (or the whole bank).
enum class LaunchSet {
    Chapter,            // every question
    Unanswered,         // not answered since the last reset
    Elephant,           // kept in Elephant memory (the whole chapter when none is)
    Incorrect,          // last answered wrongly
    ChosenQuestion,     // every question, standing on `question`
    LastSession,        // the stored last session, taken up again
    NewQuestions,       // the memo-marked sets, over the whole bank
    UpdatedQuestions,
    ScenarioQuestions,
};

// What the launch does with the drill window.
enum class LaunchMode {
    Drill,              // a session on the set, with fresh counts
    SessionReport,      // prints the last session; a running session goes on
    IncorrectReport,    // prints the chapter's incorrectly answered questions
};

struct Launch {
    QString key{};                      // a chapter name, or "All" for the whole bank
    LaunchSet set = LaunchSet::Chapter;
    LaunchMode mode = LaunchMode::Drill;
    QString question{};                 // ChosenQuestion: the question text to find
};

// Hands a launch to the drill window, open or not: the contents window's
// hand-off fields and the drill window's key are filled from it here, the
// window is reached (built and opened when none is) and drills the set.
// False when no drill window stands open afterwards (the bank could not be
// opened, or the set was empty and the window went back to the contents),
// or when an open one could not start afresh on the key (the bank refused
// it and said why; its session goes on).
bool launch(const Launch& request);

// A drill window is open.
bool drillOpen();
// An open drill window drills questions of this chapter: its key names the
// chapter or the whole bank, or its drill set holds a question of it.
// Nothing when the bank would not give the drill set's rows (it said why).
std::optional<bool> drills(const QString& chapter);
// Leaves an open drill window as its Exit does: the session stored as the
// last session, a better score kept as the chapter's high score. False when
// the user kept a new question typed there, or the bank refused the leaving
// for a cause that trying again can mend (it said so): the window stays,
// with its session.
bool leaveDrill();

// "All" in any letter case is the key of the whole bank, so no chapter may
// be given that name: true, after telling the user, when `name` is it.
bool refuseReservedChapterName(const QString& name);
// A command storing questions into a chapter that no Chapters row bears asks
// the user's word before it makes one: true when the answer is Yes.
bool agreeToMakeChapter(const QString& name);

} // namespace drill
