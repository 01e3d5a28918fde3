// Review mode's printout, as app/ installed it.
#include "review/PrintLink.h"
#include "platform/Installed.h"

namespace review {

void setPrintLink(PrintReview print) { plat::installed<PrintReview>() = std::move(print); }

void printReviewMode(bool showAll)
{
    if (const PrintReview& print = plat::installed<PrintReview>())
        print(showAll);
}

} // namespace review
