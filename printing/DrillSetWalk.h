#pragma once
// What every print job shares: its claim on the one job slot, what it prints
// with read before the printer dialog gives its page surface, and, for a job
// over the drill window's drill set, the walk over it from its first row to
// its end.
#include "data/Database.h"
#include "data/RecordSet.h"
#include "data/SetWalk.h"
#include "platform/Graphics.h"
#include "platform/LongJob.h"
#include "printing/PrintSettings.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class frmMain;

namespace printing {

// What a print job prints, counted before anything is asked of the user or
// opened for the job: every job hands one to its PrintRun, which refuses a
// job with nothing to print before the printer dialog. A ToPrint is made
// only by counting what the job will print; one over rows names them, and
// the run reads every one the job will walk before it asks for the printer.
class ToPrint {
public:
    // The drill window's drill set, walked from its first row; with no drill
    // window open, the set it would open on: the questions of the contents
    // window's chapter key, counted on the printing center's connection, or
    // on one of the count's own where the center is not open either.
    static ToPrint drillSet();
    // Questions or terms a job selected itself: a set the bank gave, counted,
    // which the job walks from `from`. A select the bank refused is no set to
    // count; the job ends at the refusal, which the bank has told. The set
    // must stay while the run starts.
    static ToPrint questions(data::RecordSet& rows, data::WalkFrom from = data::WalkFrom::FirstRow);
    static ToPrint terms(data::RecordSet& rows);
    // A report of a chapter key (or "All"): the questions the key names. An
    // empty key, as on a bank without a last session, names none; a count the
    // bank refused (and said why) prints nothing and is not called empty. A
    // chapter without questions (or no longer there) is named in the notice.
    static ToPrint chapter(const data::DatabasePtr& db, const QString& key);
    // The same count, the job printing the rows of `rows` from their first.
    ToPrint printedFrom(data::RecordSet& rows) const;

    bool empty() const { return count_ <= 0; }
    // How many questions or terms there are to print.
    long long count() const { return count_; }
    // The bank refused to say what there is; the user has been told why.
    bool refused() const { return refused_; }
    // What the user is told when it is empty.
    QString notice() const;

private:
    friend class PrintRun;
    enum class Kind { Questions, Terms };
    ToPrint(Kind kind, long long count) : kind_(kind), count_(count) {}
    static ToPrint refusal(Kind kind);
    // The drill set's count, before any window is opened for it.
    static ToPrint counted();
    Kind kind_;
    long long count_;
    bool refused_ = false;
    QString chapter_;   // the chapter counted, when one was named
    // What the job walks: the drill set, or rows of its own from a row.
    bool drillSet_ = false;
    data::RecordSet* rows_ = nullptr;
    data::WalkFrom from_ = data::WalkFrom::FirstRow;
};

// Whether there is anything to print; when not, the user has been told so
// (or, when the bank refused to say, why). A job that opens a window on its
// way to the printer (the reports, which print from the drill window) asks
// this of its count before it opens one.
bool somethingToPrint(const ToPrint& what);

// Whether the drill window's running number and progress bar follow a walk.
enum class DrillFields { Follow, Leave };

// A print job's start: the job slot claimed; then, when there is something
// to print, everything the job prints with read: the rows it walks, every
// one (the drill window reached for its drill set, opened when it is not
// open), and the print settings from the printing center's fields (opened
// too when it is not open) for a job that prints in them; only then the
// printer dialog asked for a page surface. False while another job runs (no
// dialog then), when there is nothing to print (a notice, no dialog), when
// the bank refused a read or a window would not open (it said why, no
// dialog), or when the user cancels.
class PrintRun {
public:
    enum class Style { Own, PrintSettings };
    explicit PrintRun(const ToPrint& what, Style style = Style::Own);
    ~PrintRun();
    explicit operator bool() const { return surface_ != nullptr; }
    plat::Graphics& surface() const { return *surface_; }
    // Something the job prints with could not be read: nothing was asked of
    // the printer, and the user has been told why.
    bool refused() const { return refused_; }
    // The print settings as read before the printer was asked (a run of the
    // printing center's style only).
    const PrintSettings& settings() const;
    // The same, as the printing center's fields hold them now, for a job that
    // takes them again as it goes (the flash cards); those read before the
    // printer where the center is no longer open.
    const PrintSettings& settingsNow();

private:
    friend int walkDrillSet(PrintRun& run, const std::function<void(const data::RecordSet& row, int number)>& print,
                            DrillFields fields);
    bool readAll(const ToPrint& what, Style style);
    plat::LongJob claim_;
    bool refused_ = false;
    std::optional<PrintSettings> settings_;
    data::RecordSetPtr drillSet_;     // the drill set the job walks, every row read
    QPointer<frmMain> drill_;         // the drill window that holds it
    std::unique_ptr<plat::Graphics> surface_;
};

// Calls `print` with every row of the run's drill set, from its first row to
// its end, and the row's number in the set (1 up), whatever row the drill
// window shows. With Follow the drill window's txtN takes each row's number
// and its progress bar the row's question number. After each row the pending
// events run once. Afterwards the set stands on the row where it stood, and
// the drill window shows what it showed, progress bar included: the walk
// reads the rows the run read, never the display. Returns the rows walked.
int walkDrillSet(PrintRun& run, const std::function<void(const data::RecordSet& row, int number)>& print,
                 DrillFields fields = DrillFields::Follow);

// The letter of a correct answer, compared whole without regard to letter
// case: "A" to "D", or empty for any other text.
QString answerLetter(const QString& answer);

} // namespace printing
