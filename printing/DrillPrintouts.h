#pragma once
// The drill window's printouts, which the drill reaches through
// drill/WindowLinks.h: the session reports (printing/DrillReports.cpp) and the
// chapter printouts (printing/ChapterPrintouts.cpp). Each prints from its own
// selects and leaves the drill window's session (its counts, score, drill set
// and position) as it found it.
class frmMain;

namespace printing {

void printSessionReport(frmMain& drill);         // "Report"
void printIncorrectReport(frmMain& drill);       // "Report2"
void printChapterText(frmMain& drill);           // "Print": through the styled-text printer
void printChapterPlain(frmMain& drill);          // the second "Print": no frame
void printChapterWithNotes(frmMain& drill);      // "Print Nootes": from the question shown on

} // namespace printing
