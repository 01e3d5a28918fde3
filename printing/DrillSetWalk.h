#pragma once
// What every print job over the drill window's drill set shares: its claim on
// the one job slot with the page surface of the printer dialog, and the walk
// over the set from its first row to its end.
#include "data/RecordSet.h"
#include "platform/Graphics.h"
#include "platform/LongJob.h"

#include <functional>
#include <memory>

namespace printing {

// What a print job prints: rows it selects itself, or the drill window's
// drill set.
enum class Rows { Own, DrillSet };

// A print job's start: the job slot claimed, then the printer dialog asked
// for a page surface. False while another job runs (no dialog then) or when
// the user cancels. A job over the drill set with no drill window open, whose
// drill window would open on a chapter key without questions (the printing
// center reached from the vocabulary test on a fresh bank), shows a notice
// instead: no dialog, and no drill window built for nothing.
class PrintRun {
public:
    explicit PrintRun(Rows rows = Rows::Own);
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
