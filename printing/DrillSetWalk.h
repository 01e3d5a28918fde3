#pragma once
// What every print job over the drill window's drill set shares: its claim on
// the one job slot with the page surface of the printer dialog, and the walk
// over the set from its first row to its end.
#include "data/Database.h"
#include "data/RecordSet.h"
#include "platform/Graphics.h"
#include "platform/LongJob.h"

#include <functional>
#include <memory>

namespace printing {

// What a print job prints, counted before anything is asked of the user or
// opened for the job: every job hands one to its PrintRun, which refuses a
// job with nothing to print before the printer dialog. A ToPrint is made
// only by counting what the job will print.
class ToPrint {
public:
    // The drill window's drill set; with no drill window open, the set it
    // would open on: the questions of the contents window's chapter key,
    // counted on the printing center's connection, or on one of the count's
    // own where the center is not open either.
    static ToPrint drillSet();
    // Questions or terms a job selected itself: a set the bank gave, counted.
    // A select the bank refused is no set to count; the job ends at the
    // refusal, which the bank has told.
    static ToPrint questions(const data::RecordSet& rows);
    static ToPrint terms(const data::RecordSet& rows);
    // A report of a chapter key (or "All"): the questions the key names. An
    // empty key, as on a bank without a last session, names none; a count the
    // bank refused (and said why) prints nothing and is not called empty. A
    // chapter without questions (or no longer there) is named in the notice.
    static ToPrint chapter(const data::DatabasePtr& db, const QString& key);

    bool empty() const { return count_ <= 0; }
    // How many questions or terms there are to print.
    long long count() const { return count_; }
    // The bank refused to say what there is; the user has been told why.
    bool refused() const { return refused_; }
    // What the user is told when it is empty.
    QString notice() const;

private:
    enum class Kind { Questions, Terms };
    ToPrint(Kind kind, long long count) : kind_(kind), count_(count) {}
    static ToPrint refusal(Kind kind);
    Kind kind_;
    long long count_;
    bool refused_ = false;
    QString chapter_;   // the chapter counted, when one was named
};

// Whether there is anything to print; when not, the user has been told so
// (or, when the bank refused to say, why). A job that opens a window on its
// way to the printer (the reports, which print from the drill window) asks
// this of its count before it opens one.
bool somethingToPrint(const ToPrint& what);

// A print job's start: the job slot claimed, then, when there is something
// to print, the printer dialog asked for a page surface. False while another
// job runs (no dialog then), when there is nothing to print (a notice, no
// dialog) or when the user cancels.
class PrintRun {
public:
    explicit PrintRun(const ToPrint& what);
    explicit operator bool() const { return surface_ != nullptr; }
    plat::Graphics& surface() const { return *surface_; }

private:
    plat::LongJob claim_;
    std::unique_ptr<plat::Graphics> surface_;
};

// Whether the drill window's running number and progress bar follow a walk.
enum class DrillFields { Follow, Leave };

// Calls `print` with every row of the drill window's drill set, from its first
// row to its end, and the row's number in the set (1 up), whatever row the
// drill window shows. With Follow the drill window's txtN takes each row's
// number and its progress bar the row's question number. After each row the
// pending events run once. Afterwards the set stands on the row where it
// stood, and the drill window shows what it showed, progress bar included:
// the walk reads the rows, never the display. Reaching the drill window opens
// it when it is not open. Returns the rows walked.
int walkDrillSet(const std::function<void(const data::RecordSet& row, int number)>& print,
                 DrillFields fields = DrillFields::Follow);

// The letter of a correct answer, compared whole without regard to letter
// case: "A" to "D", or empty for any other text.
QString answerLetter(const QString& answer);

} // namespace printing
