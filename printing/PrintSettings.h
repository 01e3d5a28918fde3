#pragma once
// The printing center's print settings as one value: what its own jobs, the
// drill-set tests and the review-mode printout print with.
#include "printing/PageStream.h"

#include <QColor>
#include <QString>

namespace printing {

struct PrintSettings {
    QString title;                  // the test title as the field holds it
    QString face;                   // the typeface name ("System" is the platform's)
    double textSize = 10;           // the printer text size, Val of the field (0: default size)
    QColor titleColour = Qt::black; // title and footer
    QColor textColour = Qt::black;  // page number and body

    PageStyle pageStyle() const { return PageStyle{face, titleColour, textColour, true}; }
};

} // namespace printing
