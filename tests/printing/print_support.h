#pragma once
// Printing as the user does, for the printing tests: a printer that writes a
// real PDF file (read back with pdftotext), and page-wise looks at what a
// recorded job drew.
#include "platform/Printing.h"
#include "platform/Services.h"
#include "platform/testing/Fakes.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <memory>
#include <vector>

namespace printtest {

// The printer dialog answered with "Print to File" on the paper chosen there:
// every job is a PDF file.
class PdfPrinter : public plat::PrinterService {
public:
    PdfPrinter(QString path, QPageSize::PageSizeId paper, QPageLayout::Orientation orientation)
        : path_(std::move(path)), paper_(paper), orientation_(orientation)
    {
    }
    std::unique_ptr<plat::Graphics> openPrinter() override
    {
        ++opened;
        return plat::printToPdf(path_, paper_, orientation_);
    }
    int opened = 0;

private:
    QString path_;
    QPageSize::PageSizeId paper_;
    QPageLayout::Orientation orientation_;
};

inline PdfPrinter* installPdfPrinter(const QString& path, QPageSize::PageSizeId paper = QPageSize::Letter,
                                     QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    auto printer = std::make_unique<PdfPrinter>(path, paper, orientation);
    PdfPrinter* p = printer.get();
    plat::services().printer = std::move(printer);
    return p;
}

// The page objects of a PDF file (-1: no file).
inline int pdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString content = QString::fromLatin1(file.readAll());
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    int n = 0;
    for (auto it = page.globalMatch(content); it.hasNext(); it.next())
        ++n;
    return n;
}

// Reading a PDF's text back needs poppler's pdftotext.
inline bool canReadPdfText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The text of one page, as pdftotext reads it (layout kept).
inline QString pdfText(const QString& path, int page)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                             QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
    text.waitForFinished(30000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

// A word of a PDF page as pdftotext -bbox reads it, its box in points from
// the page's top left corner.
struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
struct PdfPage {
    double width = 0, height = 0;
    std::vector<PdfWord> words;
    const PdfWord* find(const QString& text) const
    {
        for (const PdfWord& w : words)
            if (w.text == text)
                return &w;
        return nullptr;
    }
};

// Every page of a PDF file with the boxes of its words.
inline std::vector<PdfPage> pdfWords(const QString& path)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    text.waitForFinished(60000);
    const QString html = QString::fromUtf8(text.readAllStandardOutput());
    static const QRegularExpression tag(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|<word xMin=\"([0-9.-]+)\" "
                       "yMin=\"([0-9.-]+)\" xMax=\"([0-9.-]+)\" yMax=\"([0-9.-]+)\">([^<]*)</word>"));
    std::vector<PdfPage> pages;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
            continue;
        }
        if (pages.empty())
            continue;
        QString word = m.captured(7);
        word.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
        word.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&amp;"), QLatin1String("&"));
        // Ligatures ("ﬃ") read back as their letters.
        pages.back().words.push_back({word.normalized(QString::NormalizationForm_KC), m.captured(3).toDouble(), m.captured(4).toDouble(),
                                      m.captured(5).toDouble(), m.captured(6).toDouble()});
    }
    return pages;
}

// Reading a PDF's pictures back needs poppler's pdfimages.
inline bool canReadPdfImages()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty();
}

// A picture drawn on a PDF page, as pdfimages -list reads it: its page (1
// up) and the size it is drawn at, in points.
struct PdfImage {
    int page = 0;
    double width = 0, height = 0;
};

// Every picture of a PDF file in the order it is drawn.
inline std::vector<PdfImage> pdfImages(const QString& path)
{
    QProcess list;
    list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    list.waitForFinished(60000);
    std::vector<PdfImage> out;
    for (const QString& line : QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
        if (f.size() < 14 || f[2] != QLatin1String("image"))
            continue;
        bool ok = false;
        const int page = f[0].toInt(&ok);
        if (!ok)
            continue;
        out.push_back({page, f[3].toDouble() * 72 / f[12].toDouble(), f[4].toDouble() * 72 / f[13].toDouble()});
    }
    return out;
}

// Page 1 of a recorded job as a PNG in /tmp, for a look (never into the tree).
inline void savePageOne(const plat::testing::PrintJob& job, const QString& name)
{
    job.firstPage.save(QStringLiteral("/tmp/tarvenor-print-") + name + QStringLiteral(".png"));
}

// Renders a page of a PDF to a PNG in /tmp, where poppler's pdftoppm is at hand.
inline void renderPage(const QString& path, int page, const QString& name, int dpi = 60)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        return;
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                                   QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                   QString::number(page), QStringLiteral("-singlefile"), path,
                                                   QStringLiteral("/tmp/tarvenor-print-") + name});
}

// The texts drawn on a page that start with `prefix`.
inline QStringList starting(const plat::testing::PrintJob& job, int page, const QString& prefix)
{
    QStringList out;
    for (const QString& t : job.textsOn(page))
        if (t.startsWith(prefix))
            out << t;
    return out;
}

inline const plat::testing::PrintedText* find(const plat::testing::PrintJob& job, const QString& text, int page = 0)
{
    for (const auto& t : job.texts)
        if (t.text == text && (page == 0 || t.page == page))
            return &t;
    return nullptr;
}

} // namespace printtest
