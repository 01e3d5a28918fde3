#pragma once
// What review mode reaches of the printing center above it in the folder
// order: its printout, defined beside the printing center's printouts
// (printing/TestPrintouts.cpp), so that review mode includes no window of
// another folder.
namespace printing {

// Review mode's "Print": in the show-all form the printing center, brought
// to the front, first prints its test with notes and answers; then the sheet
// of every question with its correct answer, in every form. Nothing while
// another print job runs.
void printReviewMode(bool showAll);

} // namespace printing
