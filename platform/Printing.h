#pragma once
#include "platform/Graphics.h"
#include <QPageLayout>
#include <QString>
#include <memory>

class QTextDocument;

namespace plat {

// A print run into a PDF file on the paper given (US Letter upright unless
// said), no margins, so the page surface is the paper in points: 612 x 792 on
// Letter. Returns nullptr when the file cannot be written.
std::unique_ptr<PrintGraphics> printToPdf(const QString& path, QPageSize::PageSizeId paper = QPageSize::Letter,
                                          QPageLayout::Orientation orientation = QPageLayout::Portrait);

// The platform's printer dialog, with no stored page setup and no parent
// window: a print run on the chosen printer, or nullptr when cancelled.
std::unique_ptr<PrintGraphics> printWithDialog();

// A text area's styled-text printer: lays a styled text out at a width and
// hands it to a page surface one block (a height's worth of whole lines) at
// a time, the way a long text is printed over several pages:
//     StyledTextPrinter printer(doc, g, 468);
//     while (!printer.Eof()) { printer.DrawBlock(50, 50, 540); if (!printer.Eof()) g.NextPage(); }
class StyledTextPrinter {
public:
    StyledTextPrinter(const QTextDocument& text, Graphics& g, double width);
    ~StyledTextPrinter();
    bool Eof() const;
    // Draws the next lines that fit into the height with the top of the
    // first at x, y; a line taller than the whole block is drawn alone.
    void DrawBlock(double x, double y, double height);

private:
    struct Line { int block; int line; double top; double bottom; };
    std::unique_ptr<QTextDocument> doc_;
    Graphics& g_;
    std::vector<Line> lines_;
    std::size_t next_ = 0;
};

} // namespace plat
