#pragma once
#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace plat {

class Graphics;

// Everything that reaches outside the program sits behind one of these small
// interfaces. The program reaches them through services(); tests install
// doubles (platform/testing/Fakes.h).

class MessageService {
public:
    virtual ~MessageService() = default;
    // A notice: one button. Carriage returns in the text are line breaks.
    virtual void notice(const QString& text) = 0;
    // A question with Yes and No, a question icon and no title: 6 Yes, 7 No.
    virtual int question(const QString& text) = 0;
};

// The raw voice. SpeechQueue keeps the order and the interrupt rule on top of it.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    virtual void say(const QString& text) = 0;
    virtual void stop() = 0;
    // The engine calls this when the text it was given has been spoken.
    std::function<void()> finished;
};

class PrinterService {
public:
    virtual ~PrinterService() = default;
    // Shows the printer dialog; a page surface, or nullptr when cancelled.
    virtual std::unique_ptr<Graphics> openPrinter() = 0;
};

class DialogService {
public:
    virtual ~DialogService() = default;
    // Open-file dialog: the chosen file's path, or empty when cancelled.
    virtual QString openFile(const QString& title, const QString& filter, const QString& initialFolder) = 0;
    // Colour chooser: true with the colour chosen, false when cancelled.
    virtual bool selectColor(QColor& colour, const QString& prompt) = 0;
};

class DesktopService {
public:
    virtual ~DesktopService() = default;
    // Opens the address in the user's web browser; false when no browser
    // could be started.
    virtual bool showURL(const QString& url) = 0;
    virtual QStringList fonts() = 0;
    // The start sound and the like; no audio device means silence.
    virtual void playSound(const QString& path) = 0;
    virtual void stopSound() = 0;
};

class ClockService {
public:
    virtual ~ClockService() = default;
    virtual qint64 microseconds() = 0;
    virtual QDateTime now() = 0;
};

class QuitService {
public:
    virtual ~QuitService() = default;
    // status: the program's exit status, non-zero when it ends on a failure.
    virtual void quit(int status) = 0;
};

class SpeechQueue;

struct Services {
    std::unique_ptr<MessageService> messages;
    std::unique_ptr<SpeechQueue> speech;
    std::unique_ptr<PrinterService> printer;
    std::unique_ptr<DialogService> dialogs;
    std::unique_ptr<DesktopService> desktop;
    std::unique_ptr<ClockService> clock;
    std::unique_ptr<QuitService> quitter;
    QString makerSite = QStringLiteral("https://www.quillmoor.example");
};

// The one registry. installDefaultServices() fills it with the real ones.
Services& services();
void installDefaultServices();

// Shortcuts used throughout the program. A notice or question asked for
// off the GUI thread is refused (platform/GuiThread.h): nothing is shown
// and a question reads as No.
void MsgBox(const QString& text);
// The answers of a question box.
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;
int MsgBoxQuestion(const QString& text);   // kYes or kNo
void Speak(const QString& text, bool interrupt = false);
qint64 Microseconds();
QDateTime Now();
QString LongDate(const QDateTime& when);
QString LongTime(const QDateTime& when);
// Opens a web page; when no browser can be started, a notice names the
// address so that the user can open it by hand.
void ShowURL(const QString& url);
// Asks the application to quit. Handlers that asked run no further step.
void Quit();
// Quits on a failure the user has just been told of: the exit status is
// non-zero, and no later notice or question reaches the user (a question
// reads as No), so nothing else contradicts the one that explained it.
void QuitOnFailure();
bool quitRequested();
bool quittingOnFailure();
void resetQuitRequest();   // tests start each case afresh

} // namespace plat
