#pragma once
// What the drill window reaches of the windows above it in the folder order:
// its printouts and the printing center, the terminology library and the
// About box (which the contents window opens through here too). app/ fills
// them in at start-up (app/WindowLinks.cpp), so that the drill neither
// includes nor links any of those windows; until then each does nothing.
#include <functional>

class frmMain;

namespace drill {

struct WindowLinks {
    // The drill window's printouts (printing/DrillPrintouts.h). Each prints
    // from its own selects and leaves the drill window's session (its counts,
    // score, drill set and position) as it found it.
    std::function<void(frmMain&)> printSessionReport = [](frmMain&) {};     // "Report"
    std::function<void(frmMain&)> printIncorrectReport = [](frmMain&) {};   // "Report2"
    std::function<void(frmMain&)> printChapterText = [](frmMain&) {};       // "Print": through the styled-text printer
    std::function<void(frmMain&)> printChapterPlain = [](frmMain&) {};      // the second "Print": no frame
    std::function<void(frmMain&)> printChapterWithNotes = [](frmMain&) {};  // "Print Nootes": from the question shown on

    std::function<void()> showPrintingCenter = [] {};   // frmBuild
    std::function<void()> showTermsLibrary = [] {};     // frmTerms
    std::function<void()> showAbout = [] {};            // frmAbout
};

void setWindowLinks(WindowLinks links);
const WindowLinks& windowLinks();

} // namespace drill
