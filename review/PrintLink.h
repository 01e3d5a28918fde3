#pragma once
// What review mode reaches of the printing center above it in the folder
// order: its printout (printing/TestPrintouts.h), which app/ installs at
// start-up, so that review mode neither includes nor links another folder's
// window.
#include <functional>

namespace review {

// Review mode's "Print": in the show-all form the printing center, brought
// to the front, first prints its test with notes and answers; then the sheet
// of every question with its correct answer, in every form. Nothing while
// another print job runs, or before a printout is installed.
using PrintReview = std::function<void(bool showAll)>;
void setPrintLink(PrintReview print);
void printReviewMode(bool showAll);

} // namespace review
