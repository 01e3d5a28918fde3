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

namespace printtest {

// The printer dialog answered with "Print to File": every job is a PDF file.
class PdfPrinter : public plat::PrinterService {
public:
    explicit PdfPrinter(QString path) : path_(std::move(path)) {}
    std::unique_ptr<plat::Graphics> openPrinter() override
    {
        ++opened;
        return plat::printToPdf(path_);
    }
    int opened = 0;

private:
    QString path_;
};

inline PdfPrinter* installPdfPrinter(const QString& path)
{
    auto printer = std::make_unique<PdfPrinter>(path);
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

// Page 1 of a recorded job as a PNG in /tmp, for a look (never into the tree).
inline void savePageOne(const plat::testing::PrintJob& job, const QString& name)
{
    job.firstPage.save(QStringLiteral("/tmp/tarvenor-print-") + name + QStringLiteral(".png"));
}

// Renders a page of a PDF to a PNG in /tmp, where poppler's pdftoppm is at hand.
inline void renderPage(const QString& path, int page, const QString& name)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        return;
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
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
