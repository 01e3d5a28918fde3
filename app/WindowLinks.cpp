// The windows above, handed to the folders below them in the folder order.
#include "app/WindowLinks.h"
#include "app/frmAbout.h"
#include "contents/ContentsLink.h"
#include "drill/WindowLinks.h"
#include "printing/DrillPrintouts.h"
#include "printing/TestPrintouts.h"
#include "printing/frmBuild.h"
#include "review/PrintLink.h"
#include "terms/frmTerms.h"

namespace app {

void installWindowLinks()
{
    // The drill's link to the contents window is set on its own, apart from the other links.
    drill::setContentsLink(contents::contentsWindowLink());
    // The printouts are handed over as printing's functions. The three window openers are lambdas,
    // so each window is fetched through plat::instance and shown only when the drill calls the
    // link.
    drill::WindowLinks links;
    links.printSessionReport = printing::printSessionReport;
    links.printIncorrectReport = printing::printIncorrectReport;
    links.printChapterText = printing::printChapterText;
    links.printChapterPlain = printing::printChapterPlain;
    links.printChapterWithNotes = printing::printChapterWithNotes;
    links.showPrintingCenter = [] { plat::instance<frmBuild>().Show(); };
    links.showTermsLibrary = [] { plat::instance<frmTerms>().Show(); };
    links.showAbout = [] { plat::instance<frmAbout>().Show(); };
    drill::setWindowLinks(std::move(links));
    // Review mode receives only its printout link.
    review::setPrintLink(printing::printReviewMode);
}

} // namespace app
