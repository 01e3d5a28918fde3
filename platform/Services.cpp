/*
 * The one service registry and the free functions the program calls instead of reaching the
 * services directly. Each function forwards to the installed service and has a fallback when that
 * slot is empty: a warning, No, zero, the system clock, or nothing. Two file-local flags record a
 * quit request and a failure quit. Once the failure flag is set, notices and questions are only
 * logged, and resetQuitRequest() clears both flags.
 */
#include "platform/Services.h"
#include "platform/GuiThread.h"
#include "platform/SpeechQueue.h"
#include <QLocale>
#include <QRegularExpression>
#include <QtDebug>

namespace plat {

namespace {
bool quitAsked = false;
bool quitFailed = false;
} // namespace

Services& services()
{
    // A function-local static is built on the first call, so every caller shares one registry.
    static Services registry;
    return registry;
}

void MsgBox(const QString& text)
{
    if (!guiThreadOnly("a notice"))
        qWarning("Not shown: %s", qPrintable(text));
    else if (quitFailed)
        qWarning("Not shown, the program is ending on a failure: %s", qPrintable(text));
    else if (auto& messages = services().messages)
        messages->notice(text);
    else
        qWarning("MsgBox without a message service: %s", qPrintable(text));
}

int MsgBoxQuestion(const QString& text)
{
    if (!guiThreadOnly("a question"))
        qWarning("Not asked: %s", qPrintable(text));
    else if (quitFailed)
        qWarning("Not asked, the program is ending on a failure: %s", qPrintable(text));
    else if (auto& messages = services().messages)
        return messages->question(text);
    else
        qWarning("MsgBoxQuestion without a message service: %s", qPrintable(text));
    // Every path that shows no box falls through to this No (kNo).
    return 7;
}

void Speak(const QString& text, bool interrupt)
{
    if (auto& s = services().speech)
        s->speak(text, interrupt);
}

qint64 Microseconds()
{
    return services().clock ? services().clock->microseconds() : 0;
}

QDateTime Now()
{
    return services().clock ? services().clock->now() : QDateTime::currentDateTime();
}

QString LongDate(const QDateTime& when)
{
    return QLocale().toString(when.date(), QLocale::LongFormat);
}

QString LongTime(const QDateTime& when)
{
    // The time of day without the zone ("10:58:58 PM"): the windows' time
    // boxes were made for that, and the zone is the same all through a run.
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    // Strips a leading or trailing run of 't' (the zone in QLocale formats) along with its spaces.
    // For example, "h:mm:ss AP t" becomes "h:mm:ss AP".
    format.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*$|^\\s*t+\\s*")));
    return QLocale().toString(when.time(), format);
}

void ShowURL(const QString& url)
{
    auto& d = services().desktop;
    // With no desktop service nothing happens; the notice appears only when a browser launch
    // fails.
    if (d && !d->showURL(url))
        MsgBox(QStringLiteral("No web browser could be started to show this page.  Its address, to open by hand, "
                              "is:\r\r%1").arg(url));
}

void Quit()
{
    quitAsked = true;
    // A later ordinary quit keeps the failure's status.
    if (auto& q = services().quitter)
        q->quit(quitFailed ? 1 : 0);
}

void QuitOnFailure()
{
    // This is set before Quit(), so the quitter is handed status 1.
    quitFailed = true;
    Quit();
}

bool quitRequested()
{
    return quitAsked;
}

bool quittingOnFailure()
{
    return quitFailed;
}

void resetQuitRequest()
{
    quitAsked = false;
    quitFailed = false;
}

} // namespace plat
