#include "platform/RealServices.h"
#include "platform/GuiThread.h"
#include "platform/Printing.h"
#include "platform/QtSpeechEngine.h"
#include "platform/SpeechQueue.h"
#include "platform/SystemFont.h"
#include "platform/Window.h"
#include <QApplication>
#include <QAudioOutput>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QUrl>
#include <QWindow>

namespace plat {

QString lineBreaks(const QString& text)
{
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

namespace {

// A box belongs to no window, so that a window closed while it is up (by a
// timer) cannot take it along: it stands over the window in front, and the
// window in front when it closes is the active one again.
int runBox(QMessageBox& box)
{
    if (Window* front = frontWindow()) {
        box.winId();
        box.windowHandle()->setTransientParent(front->windowHandle());
    }
    const int answer = box.exec();
    if (Window* front = frontWindow())
        front->Show();
    return answer;
}

} // namespace

void QtMessageService::notice(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), lineBreaks(text), QMessageBox::Ok);
    // A box's text carries names the user typed or a bank stored: shown as
    // rich text, markup in them would be obeyed, pictures read from files.
    box.setTextFormat(Qt::PlainText);
    runBox(box);
}

int QtMessageService::question(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QString(), lineBreaks(text), QMessageBox::Yes | QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return runBox(box) == QMessageBox::Yes ? 6 : 7;
}

std::unique_ptr<Graphics> QtPrinterService::openPrinter()
{
    if (!guiThreadOnly("the printer dialog"))
        return nullptr;
    return printWithDialog();
}

QString QtDialogService::openFile(const QString& title, const QString& filter, const QString& initialFolder)
{
    if (!guiThreadOnly("the open-file dialog"))
        return {};
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, initialFolder, filter);
}

bool QtDialogService::selectColor(QColor& colour, const QString& prompt)
{
    if (!guiThreadOnly("the colour chooser"))
        return false;
    const QColor chosen = QColorDialog::getColor(colour, QApplication::activeWindow(), prompt);
    if (!chosen.isValid())
        return false;
    colour = chosen;
    return true;
}

QtDesktopService::QtDesktopService() = default;
QtDesktopService::~QtDesktopService() = default;

bool QtDesktopService::showURL(const QString& url)
{
    return QDesktopServices::openUrl(QUrl::fromUserInput(url));
}

QStringList QtDesktopService::fonts()
{
    return installedFamilies();
}

void QtDesktopService::playSound(const QString& path)
{
    // No sound device or no such file: the sound is simply not heard.
    if (path.isEmpty() || !QFileInfo(path).isFile() || QMediaDevices::audioOutputs().isEmpty())
        return;
    if (!player_) {
        player_ = std::make_unique<QMediaPlayer>();
        output_ = std::make_unique<QAudioOutput>();
        player_->setAudioOutput(output_.get());
    }
    player_->stop();
    player_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    player_->play();
}

void QtDesktopService::stopSound()
{
    if (player_)
        player_->stop();
}

void ApplicationQuitter::quit(int status)
{
    // Queued, so that the handler that asked finishes its step first.
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [status] { QCoreApplication::exit(status); }, Qt::QueuedConnection);
}

void installDefaultServices()
{
    Services& s = services();
    s.messages = std::make_unique<QtMessageService>();
    s.speech = std::make_unique<SpeechQueue>(std::make_unique<QtSpeechEngine>());
    s.printer = std::make_unique<QtPrinterService>();
    s.dialogs = std::make_unique<QtDialogService>();
    s.desktop = std::make_unique<QtDesktopService>();
    s.clock = std::make_unique<SystemClock>();
    s.quitter = std::make_unique<ApplicationQuitter>();
}

} // namespace plat
