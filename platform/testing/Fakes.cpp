/*
 * Test doubles for the program's services. installFakes builds a fresh set, hands ownership to the
 * services() registry and returns plain pointers, through which a test queues answers and reads
 * back what was asked, shown, spoken or printed. Each print run gets a PrintJob shared between
 * FakePrinter and the RecordingGraphics it returns; the surface draws on an image and logs every
 * text and picture with its page number, so the job can still be read after the surface is gone.
 */
#include "platform/testing/Fakes.h"
#include "platform/GuiThread.h"
#include "platform/SpeechQueue.h"
#include "platform/SpellCheckDialog.h"
#include "platform/SpellKit.h"
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

namespace plat::testing {

void FakeMessages::notice(const QString& text)
{
    // A text asked for off the GUI thread is logged there and still shown, so a test can check for
    // it afterwards.
    if (!isGuiThread())
        offGuiThread << text;
    shown << text;
    notices << text;
    if (onNotice)
        onNotice(text);
}

int FakeMessages::question(const QString& text)
{
    if (!isGuiThread())
        offGuiThread << text;
    shown << text;
    questions << text;
    // Each queued answer is used once and takes priority over the callback; with neither, the
    // answer is 6 (Yes).
    if (!answers.empty()) {
        const int queued = answers.front();
        answers.pop_front();
        return queued;
    }
    return answer ? answer(text) : 6;
}

void RecordingSpeechEngine::say(const QString& text)
{
    events << QStringLiteral("say:") + text;
    talking = true;
}

void RecordingSpeechEngine::stop()
{
    events << QStringLiteral("stop");
    talking = false;
}

void RecordingSpeechEngine::finishCurrent()
{
    // Nothing is speaking: returns without calling finished, so a second call never reports the
    // same end twice.
    if (!talking)
        return;
    talking = false;
    if (finished)
        finished();
}

void RecordingSpeechEngine::finishAll()
{
    // If the finished callback starts the next text, talking is true again and the loop goes on;
    // it stops once a callback leaves nothing speaking.
    while (talking)
        finishCurrent();
}

QStringList RecordingSpeechEngine::spoken() const
{
    QStringList out;
    for (const QString& event : events) {
        // "say:" is four characters long, so mid(4) is the spoken text.
        if (event.startsWith(QLatin1String("say:")))
            out << event.mid(4);
    }
    return out;
}

QStringList PrintJob::textsOn(int page) const
{
    QStringList out;
    for (const PrintedText& printed : texts) {
        if (printed.page == page)
            out << printed.text;
    }
    return out;
}

QStringList PrintJob::allTexts() const
{
    QStringList out;
    for (const PrintedText& printed : texts)
        out << printed.text;
    return out;
}

RecordingGraphics::RecordingGraphics(std::shared_ptr<PrintJob> job, int width, int height)
    : job_(std::move(job)), image_(width, height, QImage::Format_RGB32), own_(std::make_unique<QPainter>())
{
    // 72 dots an inch, as the print surface's points.
    image_.setDotsPerMeterX(2835);
    image_.setDotsPerMeterY(2835);
    image_.fill(Qt::white);
    own_->begin(&image_);
    // Gives the base Graphics this painter and the page size, so base drawing goes onto image_.
    attach(own_.get(), width, height);
}

RecordingGraphics::~RecordingGraphics()
{
    own_->end();
    // The painter is ended and cleared before the image is read. Only a one-page job takes its
    // first page here, because NextPage has already kept page 1 of any longer job.
    painter_ = nullptr;
    if (job_->pages == 1)
        job_->firstPage = image_;
    job_->released = true;
}

void RecordingGraphics::DrawString(const QString& text, double x, double y, double wrapWidth)
{
    // Logged before drawing, with the current page number and the font, size, colour and weight in
    // force.
    job_->texts.push_back({text, x, y, wrapWidth, job_->pages, TextFont(), TextSize(), ForeColor(), Bold()});
    Graphics::DrawString(text, x, y, wrapWidth);
}

void RecordingGraphics::DrawPicture(const PicturePtr& pic, double x, double y, double w, double h,
                                    double sx, double sy, double sw, double sh)
{
    // A negative width or height means the picture's own size, which is logged as such; a null
    // picture keeps the value as given.
    job_->pictures.push_back({pic, x, y, w < 0 && pic ? pic->Width() : w, h < 0 && pic ? pic->Height() : h,
                              job_->pages});
    Graphics::DrawPicture(pic, x, y, w, h, sx, sy, sw, sh);
}

void RecordingGraphics::DrawLayoutLine(const QTextBlock& paragraph, int line, double x, double y)
{
    const QTextLine layoutLine = paragraph.layout()->lineAt(line);
    QString text = paragraph.text().mid(layoutLine.textStart(), layoutLine.textLength());
    // Trailing spaces at a wrap point are dropped, so the logged text matches the visible line.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    // Layout positions are divided by unitScale() into page units; the baseline is the line's top
    // plus its ascent.
    const double baseline = y + (layoutLine.y() + layoutLine.ascent()) / unitScale();
    job_->texts.push_back({text, x + layoutLine.x() / unitScale(), baseline, 0, job_->pages, TextFont(), TextSize(),
                           ForeColor(), Bold()});
    Graphics::DrawLayoutLine(paragraph, line, x, y);
}

void RecordingGraphics::NextPage()
{
    // Page 1 is kept before the image is cleared for the next page.
    if (job_->pages == 1)
        job_->firstPage = image_.copy();
    ++job_->pages;
    image_.fill(Qt::white);
}

std::unique_ptr<Graphics> FakePrinter::openPrinter()
{
    // Every opening is counted, including cancelled ones; a queued answer overrides cancel for one
    // opening only.
    ++opened;
    bool print = !cancel;
    if (!accept.empty()) {
        print = accept.front();
        accept.pop_front();
    }
    if (!print)
        return nullptr;
    // The job is stored before the surface exists, so lastJob() refers to it while printing is
    // still going on.
    jobs.push_back(std::make_shared<PrintJob>());
    return std::make_unique<RecordingGraphics>(jobs.back(), paper.width(), paper.height());
}

QString FakeDialogs::openFile(const QString& title, const QString& filter, const QString& initialFolder)
{
    // The request is logged even when the answer is a cancel.
    fileRequests << title + QLatin1Char('|') + filter + QLatin1Char('|') + initialFolder;
    if (files.empty())
        return {};
    const QString chosen = files.front();
    files.pop_front();
    return chosen;
}

bool FakeDialogs::selectColor(QColor& colour, const QString& prompt)
{
    colourPrompts << prompt;
    // The starting colour is logged; on a cancel, colour is left unchanged.
    colourStarts.push_back(colour);
    if (colours.empty())
        return false;
    const std::optional<QColor> c = colours.front();
    colours.pop_front();
    if (!c)
        return false;
    colour = *c;
    return true;
}

Fakes installFakes()
{
    // The static holder keeps the spelling double alive after this returns; each install destroys
    // the previous one and swaps in a new runner that points at the new double.
    static std::unique_ptr<FakeSpelling> spelling;
    spelling = std::make_unique<FakeSpelling>();
    FakeSpelling* spell = spelling.get();
    spellKit().setDialogRunner([spell](SpellCheckDialog& dialog) {
        ++spell->runs;
        if (spell->drive)
            spell->drive(dialog);
        else
            dialog.finish();
    });

    Services& installed = services();
    auto messages = std::make_unique<FakeMessages>();
    auto engine = std::make_unique<RecordingSpeechEngine>();
    auto printer = std::make_unique<FakePrinter>();
    auto dialogs = std::make_unique<FakeDialogs>();
    auto desktop = std::make_unique<FakeDesktop>();
    auto clock = std::make_unique<FakeClock>();
    auto quit = std::make_unique<FakeQuit>();
    // These pointers stay valid after the moves below, because moving a unique_ptr keeps the
    // object where it is; they last until the next install replaces the services.
    Fakes fakes{messages.get(), engine.get(), printer.get(), dialogs.get(),
                desktop.get(), clock.get(), quit.get(), spell};
    installed.messages = std::move(messages);
    // The recording engine is owned by the SpeechQueue built around it.
    installed.speech = std::make_unique<SpeechQueue>(std::move(engine));
    installed.printer = std::move(printer);
    installed.dialogs = std::move(dialogs);
    installed.desktop = std::move(desktop);
    installed.clock = std::move(clock);
    installed.quitter = std::move(quit);
    resetQuitRequest();
    return fakes;
}

} // namespace plat::testing
