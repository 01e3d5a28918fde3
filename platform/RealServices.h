#pragma once
#include "platform/Services.h"
#include <QElapsedTimer>
#include <memory>

class QMediaPlayer;
class QAudioOutput;

namespace plat {

// The services the program runs with; installDefaultServices() puts them in
// the registry. Each is small: it hands the request to Qt and adapts the answer.

class QtMessageService : public MessageService {
public:
    void notice(const QString& text) override;
    int question(const QString& text) override;
};

class QtPrinterService : public PrinterService {
public:
    std::unique_ptr<Graphics> openPrinter() override;
};

class QtDialogService : public DialogService {
public:
    QString openFile(const QString& title, const QString& filter, const QString& initialFolder) override;
    bool selectColor(QColor& colour, const QString& prompt) override;
};

class QtDesktopService : public DesktopService {
public:
    QtDesktopService();
    ~QtDesktopService() override;
    bool showURL(const QString& url) override;
    QStringList fonts() override;
    void playSound(const QString& path) override;
    void stopSound() override;

private:
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> output_;
};

class SystemClock : public ClockService {
public:
    SystemClock() { started_.start(); }
    qint64 microseconds() override { return started_.nsecsElapsed() / 1000; }
    QDateTime now() override { return QDateTime::currentDateTime(); }

private:
    QElapsedTimer started_;
};

class ApplicationQuitter : public QuitService {
public:
    void quit(int status) override;
};

// Message-box texts use CR for line breaks; Qt breaks lines at LF.
QString lineBreaks(const QString& text);

} // namespace plat
