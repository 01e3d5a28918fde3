#pragma once
// What the drill window reaches of the windows above it in the folder order:
// its printouts and the printing center, the terminology library and the
// About box (which the contents window opens through here too). Each is
// defined beside its window, in the folder its namespace names, so that the
// drill includes none of those windows.
class frmMain;

namespace printing {

// The drill window's printouts (printing/DrillReports.cpp,
// printing/ChapterPrintouts.cpp). Each prints from its own selects and
// leaves the drill window's session (its counts, score, drill set and
// position) as it found it.
void printSessionReport(frmMain& w);         // "Report"
void printIncorrectReport(frmMain& w);       // "Report2"
void printChapterText(frmMain& w);           // "Print": through the styled-text printer
void printChapterPlain(frmMain& w);          // the second "Print": no frame
void printChapterWithNotes(frmMain& w);      // "Print Nootes": from the question shown on

// Shows the printing center (frmBuild).
void showPrintingCenter();

} // namespace printing

namespace terms {
// Shows the terminology library (frmTerms).
void showTermsLibrary();
} // namespace terms

namespace app {
// Shows the About box (frmAbout).
void showAbout();
} // namespace app
