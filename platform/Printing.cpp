/*
 * Starts print runs, either to a PDF file or to a printer chosen in the platform dialog, and
 * returns each as a PrintGraphics surface that owns its device, or nullptr when there is none.
 * StyledTextPrinter copies a text document, lays it out once at the surface's device resolution,
 * and records each line's top and bottom in surface units. DrawBlock then walks that list, drawing
 * the lines that fit each page and remembering where the next page begins.
 */
#include "platform/Printing.h"
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace plat {

std::unique_ptr<PrintGraphics> printToPdf(const QString& path, QPageSize::PageSizeId paper,
                                          QPageLayout::Orientation orientation)
{
    // The file is written when the run draws its first page; find out now
    // whether it can be, without leaving an empty file behind.
    {
        const bool existed = QFileInfo::exists(path);
        QFile probe(path);
        // Append opens without emptying a file that is already there; a file that did not exist
        // before is removed again.
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Append))
            return nullptr;
        probe.close();
        if (!existed)
            probe.remove();
    }
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setCreator(QStringLiteral("Tarvenor"));
    writer->setPageLayout(QPageLayout(QPageSize(paper), orientation, QMarginsF(0, 0, 0, 0)));
    return std::make_unique<PrintGraphics>(std::move(writer));
}

std::unique_ptr<PrintGraphics> printWithDialog()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<PrintGraphics>(std::move(printer));
}

StyledTextPrinter::StyledTextPrinter(const QTextDocument& text, Graphics& g, double width)
    : doc_(text.clone()), g_(g)
{
    // Lay the text out at the device's own resolution, so its point sizes
    // come out as points on paper; the surface's units are scaled to match.
    const double scale = g.unitScale();
    if (QPaintDevice* device = g.metricsDevice())
        doc_->documentLayout()->setPaintDevice(device);
    doc_->setDocumentMargin(0);
    doc_->setTextWidth(width * scale);
    doc_->documentLayout()->documentSize();   // lays the whole text out now
    for (QTextBlock block = doc_->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout)
            continue;
        const double origin = layout->position().y();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines_.push_back({block.blockNumber(), i, (origin + line.y()) / scale,
                              (origin + line.y() + line.height()) / scale});
        }
    }
}

StyledTextPrinter::~StyledTextPrinter() = default;

bool StyledTextPrinter::Eof() const
{
    return next_ >= lines_.size();
}

void StyledTextPrinter::DrawBlock(double x, double y, double height)
{
    if (Eof())
        return;
    const double start = lines_[next_].top;
    std::size_t end = next_;
    // The first line always goes in, even if it is taller than the height; each later line goes in
    // while its bottom stays within height of the first top. With tops 0, 14 and 28, bottoms 14,
    // 28 and 42, and a height of 30, two lines are drawn and the next call starts at 28.
    while (end < lines_.size() && (lines_[end].bottom - start <= height || end == next_))
        ++end;
    for (std::size_t i = next_; i < end; ++i) {
        const Line& line = lines_[i];
        const QTextBlock block = doc_->findBlockByNumber(line.block);
        const QTextLayout* layout = block.layout();
        const QPointF origin = layout->position() / g_.unitScale();
        g_.DrawLayoutLine(block, line.line, x + origin.x(), y + origin.y() - start);
    }
    next_ = end;
}

} // namespace plat
