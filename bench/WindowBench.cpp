// The window benches' helpers.
#include "app/WindowLinks.h"
#include "WindowBench.h"
#include "BenchSupport.h"
#include "contents/MenuBar1.h"
#include "data/Database.h"
#include "platform/Window.h"
#include "platform/testing/Fakes.h"
#include "platform/testing/Headless.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstdio>
#include <memory>

namespace benchsupport {

QString preparedBank(int questions, const QString& lastChapter)
{
    const QString path = syntheticBank(questions, kChapters);
    const QString prepared = path + QStringLiteral(".%1.prepared").arg(QString(lastChapter).remove(QLatin1Char(' ')));
    if (!QFile::exists(prepared)) {
        QFile::copy(path, prepared);
        addHistory(prepared, lastChapter);
    }
    return prepared;
}

void addHistory(const QString& path, const QString& lastChapter)
{
    data::Database db(path);
    db.Connect();
    db.SQLExecute(QStringLiteral("UPDATE Questions SET Remember = 'X' WHERE ID % 10 = 0"));
    db.SQLExecute(QStringLiteral("UPDATE Questions SET X = 'X', Elephant = 'X' WHERE ID % 30 = 0"));
    db.SQLExecute(QStringLiteral("UPDATE Settings1 SET Chapter = ?, Score = '72', skin = 'Quillmoor 2', "
                                 "state = 'Use Answer Button'"),
                  {lastChapter});
    db.SQLExecute(QStringLiteral("UPDATE Chapters SET Line = '85' WHERE Chapter = 'Chapter 7'"));
}

void linkBank(const QString& file)
{
    const QString target = data::bankPath();
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    QFile::link(QFileInfo(file).absoluteFilePath(), target);
}

void paintNow(plat::Window& window)
{
    QCoreApplication::processEvents();
    window.repaint();
}

void dropClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QWidget* newBareWindow(int width, int height, const QStringList& rows)
{
    auto* window = new QWidget;
    window->resize(width, height);
    auto* button = new QPushButton(QStringLiteral("Load Chapter"), window);
    button->setGeometry(10, 10, 120, 24);
    auto* edit = new QLineEdit(window);
    edit->setGeometry(140, 10, 200, 24);
    auto* list = new QListWidget(window);
    list->setGeometry(10, 44, width / 3, height - 54);
    list->addItems(rows);
    return window;
}

void bareWindow(int width, int height, const QStringList& rows)
{
    std::unique_ptr<QWidget> window(newBareWindow(width, height, rows));
    window->show();
    QCoreApplication::processEvents();
    window->repaint();
}

void emptyWindow(int width, int height)
{
    QWidget window;
    window.resize(width, height);
    window.show();
    QCoreApplication::processEvents();
    window.repaint();
}

void startHeadless(int& argc, char** argv)
{
    // The offscreen platform's notes on what it cannot do would litter the table.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type >= QtCriticalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    static plat::testing::HeadlessHome home;
    removeAtSummary(home.path());
    static QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    [[maybe_unused]] static plat::testing::Fakes fakes = plat::testing::installFakes();
    app::installWindowLinks();
    contents::installMenuBar1();
}

} // namespace benchsupport
