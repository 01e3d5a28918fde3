#pragma once
#include "platform/Graphics.h"
#include "platform/Services.h"
#include <QImage>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace plat {
class SpellCheckDialog;
}

namespace plat::testing {

// Message boxes that answer at once. Questions take the next answer queued
// (6 Yes, 7 No), else the callback's, else 6.
class FakeMessages : public MessageService {
public:
    void notice(const QString& text) override;
    int question(const QString& text) override;

    QStringList shown;        // every text, notices and questions, in order
    QStringList offGuiThread; // the texts of those asked for off the GUI thread
    QStringList notices;
    QStringList questions;
    std::deque<int> answers;
    std::function<int(const QString&)> answer;     // consulted when the queue is empty
    std::function<void(const QString&)> onNotice;  // runs while the notice "is up"
};

// A voice that records "say:<text>" and "stop"; finishCurrent() ends the text
// being spoken, as the end of an utterance would.
class RecordingSpeechEngine : public SpeechEngine {
public:
    void say(const QString& text) override;
    void stop() override;
    void finishCurrent();
    // Ends every text in turn until nothing is left to say.
    void finishAll();
    QStringList spoken() const;    // the texts said, in order

    QStringList events;
    bool talking = false;
};

// What one print run drew. It outlives the page surface, so a test reads it
// after the job has released its pages.
struct PrintedText {
    QString text;
    double x = 0, y = 0, wrap = 0;
    int page = 1;
    QString font;
    double size = 0;
    QColor colour;
    bool bold = false;
};
struct PrintedPicture {
    PicturePtr picture;
    double x = 0, y = 0, w = 0, h = 0;
    int page = 1;
};
struct PrintJob {
    std::vector<PrintedText> texts;
    std::vector<PrintedPicture> pictures;
    int pages = 1;
    bool released = false;
    QImage firstPage;          // page 1 as drawn, for a look at it
    QStringList textsOn(int page) const;
    QStringList allTexts() const;
};

// A page surface of US Letter (612 x 792, 72 units an inch) over an image, so
// text measures as on paper; it records what is drawn into a PrintJob.
class RecordingGraphics : public Graphics {
public:
    explicit RecordingGraphics(std::shared_ptr<PrintJob> job, int width = 612, int height = 792);
    ~RecordingGraphics() override;
    void DrawString(const QString& text, double x, double y, double wrapWidth = 0) override;
    void DrawPicture(const PicturePtr& pic, double x, double y, double w = -1, double h = -1,
                     double sx = 0, double sy = 0, double sw = -1, double sh = -1) override;
    void DrawLayoutLine(const QTextBlock& paragraph, int line, double x, double y) override;
    void NextPage() override;
    const QImage& page() const { return image_; }

private:
    std::shared_ptr<PrintJob> job_;
    QImage image_;
    std::unique_ptr<QPainter> own_;
};

// The printer dialog: each opening takes the next queued answer (true prints,
// false cancels), else !cancel.
class FakePrinter : public PrinterService {
public:
    std::unique_ptr<Graphics> openPrinter() override;
    bool cancel = false;
    std::deque<bool> accept;
    int opened = 0;
    QSize paper{612, 792};   // the page surface the dialog gives, in points
    std::vector<std::shared_ptr<PrintJob>> jobs;
    PrintJob& lastJob() { return *jobs.back(); }
};

class FakeDialogs : public DialogService {
public:
    QString openFile(const QString& title, const QString& filter, const QString& initialFolder) override;
    bool selectColor(QColor& colour, const QString& prompt) override;

    std::deque<QString> files;                 // "" or an empty queue: cancelled
    std::deque<std::optional<QColor>> colours; // nullopt or an empty queue: cancelled
    QStringList fileRequests;                  // "title|filter|folder"
    QStringList colourPrompts;
    std::vector<QColor> colourStarts;          // the colour each chooser started from
};

class FakeDesktop : public DesktopService {
public:
    bool showURL(const QString& url) override
    {
        urls << url;
        return browser;
    }
    QStringList fonts() override { return fontList; }
    void playSound(const QString& path) override { sounds << path; }
    void stopSound() override { ++soundStops; }

    QStringList urls;
    bool browser = true;   // false: no browser can be started
    QStringList sounds;
    int soundStops = 0;
    QStringList fontList{QStringLiteral("Courier"), QStringLiteral("Helvetica"), QStringLiteral("Times")};
};

class FakeClock : public ClockService {
public:
    qint64 microseconds() override { return micros; }
    QDateTime now() override { return when; }
    void advance(qint64 us) { micros += us; }

    qint64 micros = 1'000'000;
    QDateTime when{QDate(2024, 3, 14), QTime(9, 26, 53)};
};

class FakeQuit : public QuitService {
public:
    void quit(int status) override
    {
        ++quits;
        lastStatus = status;
    }
    int quits = 0;
    int lastStatus = 0;
};

// The spell-check dialog, run without a modal loop: `drive` plays the user's
// part (press its buttons); without it the dialog is closed with Done.
struct FakeSpelling {
    int runs = 0;
    std::function<void(SpellCheckDialog&)> drive;
};

struct Fakes {
    FakeMessages* messages;
    RecordingSpeechEngine* speech;
    FakePrinter* printer;
    FakeDialogs* dialogs;
    FakeDesktop* desktop;
    FakeClock* clock;
    FakeQuit* quit;
    FakeSpelling* spelling;
};

// Installs a fresh double of every service (and resets the quit request);
// the registry owns them until the next install.
Fakes installFakes();

} // namespace plat::testing
