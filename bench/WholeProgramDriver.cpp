// tarvenor-whole-program: the program itself, timed from outside its code.
// bench/whole_program.sh runs it; each run is one fresh process.
//
//   prepare <bank> <last chapter>   gives a generated bank some history
//   program [chapter] [answers] [idle seconds]
//                                   the program as main.cpp starts it, real
//                                   services and all, on the bank in HOME: the
//                                   start window's "Launch Program" pushed at
//                                   once, then "Load All Chapters" (or the
//                                   chapter chosen and "Load Chapter"), then
//                                   answers (option, Answer, Next), then the
//                                   drill window left at rest
//   baseline <big bank> <key>       the floors: a bare Qt window of the
//                                   contents window's size (a button, a line
//                                   edit, a list of the chapters) shown and
//                                   painted, the plain statistics reads of the
//                                   big bank; then its plain whole-bank select
//                                   and an empty window of the drill window's
//                                   size shown and painted
//
// Times are in ms from TARVENOR_T0 (ns since the epoch, taken by the script
// just before it started the process) and between steps; a window counts as
// shown once its first paint is done. Output: key=value lines.
#include "BenchSupport.h"
#include "PlainBank.h"
#include "WindowBench.h"
#include "app/Program.h"
#include "app/frmSplash.h"
#include "contents/frmContents.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "platform/SystemFont.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <cstdio>
#include <functional>

using namespace benchsupport;

namespace {

double nowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

double sinceStart()
{
    return nowMs() - qEnvironmentVariable("TARVENOR_T0").toDouble() / 1e6;
}

void report(const char* key, double value) { std::printf("%s=%.2f\n", key, value); std::fflush(stdout); }

// Waits, through the event loop, for the next paint of `window` to finish,
// then runs `then`.
class PaintWatch : public QObject {
public:
    void await(QWidget* window, std::function<void()> then)
    {
        window_ = window;
        then_ = std::move(then);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::Paint && widget && window_ && widget->window() == window_) {
            window_ = nullptr;
            qApp->removeEventFilter(this);
            // Runs once the paint under way (and its children's) is done.
            QTimer::singleShot(0, [then = std::move(then_)] { then(); });
        }
        return false;
    }

private:
    QWidget* window_ = nullptr;
    std::function<void()> then_;
};

PaintWatch watch;

// Polls until `ready` gives a window, then runs `then` with it.
template <class W>
void whenOpen(std::function<void(W&)> then)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, then] {
        if (W* w = plat::ifOpen<W>(); w && w->isVisible()) {
            timer->deleteLater();
            then(*w);
        }
    });
    timer->start(0);
}

void finish()
{
    report("rss_end_mb", residentMB());
    report("peak_mb", peakResidentMB());
    QTimer::singleShot(0, [] { std::_Exit(0); });
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The share of one core the process used while left alone for `seconds`,
// counted from 5 seconds after the last step, once what that step set going
// (the last paint, idle pool threads) has settled.
void idle(int seconds)
{
    if (seconds <= 0) {
        finish();
        return;
    }
    QTimer::singleShot(5000, [seconds] {
        const double cpu = cpuMs();
        const double wall = nowMs();
        QTimer::singleShot(seconds * 1000, [cpu, wall] {
            report("idle_core_percent", 100 * (cpuMs() - cpu) / (nowMs() - wall));
            finish();
        });
    });
}

void answer(frmMain& drill, int left, int total, double started, int idleSeconds)
{
    if (left == 0) {
        if (total > 0) {
            report("per_answer_ms", (nowMs() - started) / total);
            report("rss_answers_mb", residentMB());
        }
        idle(idleSeconds);
        return;
    }
    drill.optA().setValue(true);
    drill.push(QStringLiteral("cmdAnswer2"));
    drill.push(QStringLiteral("cmdNext"));
    watch.await(&drill, [&drill, left, total, started, idleSeconds] {
        answer(drill, left - 1, total, started, idleSeconds);
    });
}

int program(int argc, char** argv, const QString& chapter, int answers, int idleSeconds)
{
    plat::useDesignResolution();
    QApplication application(argc, argv);
    app::prepareApplication();
    app::startProgram();

    whenOpen<frmSplash>([](frmSplash& splash) { splash.push(QStringLiteral("cmdLaunch")); });
    whenOpen<frmContents>([chapter, answers, idleSeconds](frmContents& contents) {
        watch.await(&contents, [&contents, chapter, answers, idleSeconds] {
            report("start_to_contents_ms", sinceStart());
            report("rss_contents_mb", residentMB());
            const double clicked = nowMs();
            if (chapter.isEmpty()) {
                contents.push(QStringLiteral("cmdLoadAll"));
            } else {
                for (int i = 0; i < contents.List1().ListCount(); ++i)
                    if (contents.List1().List(i) == chapter)
                        contents.List1().setListIndex(i);
                contents.push(QStringLiteral("cmdLoadChapter"));
            }
            frmMain& drill = frmMainWindow();
            watch.await(&drill, [&drill, clicked, answers, idleSeconds] {
                report("load_to_drill_ms", nowMs() - clicked);
                report("rss_drill_mb", residentMB());
                answer(drill, answers, answers, nowMs(), idleSeconds);
            });
        });
    });
    return QApplication::exec();
}

int baseline(int argc, char** argv, const QString& big, const QString& key)
{
    plat::useDesignResolution();
    QApplication application(argc, argv);
    app::prepareApplication();

    QStringList chapters;
    for (int i = 1; i <= kChapters; ++i)
        chapters << QStringLiteral("Chapter %1").arg(i);
    QWidget* bare = newBareWindow(1280, 778, chapters);
    bare->show();
    watch.await(bare, [bare, big, key] {
        report("bare_window_ms", sinceStart());
        bare->hide();
        auto plain = std::make_shared<PlainBank>(big);
        double t = nowMs();
        plain->startUp(key);
        report("raw_statistics_ms", nowMs() - t);
        t = nowMs();
        keep(plain->run("select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, "
                        "FF, Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions"));
        auto* empty = new QWidget;
        empty->resize(frmMain::kDesignWidth, frmMain::kDesignHeight);
        empty->show();
        watch.await(empty, [t, plain] {
            report("plain_load_ms", nowMs() - t);
            finish();
        });
    });
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString a = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const QString b = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    if (mode == QLatin1String("prepare") && argc == 4) {
        addHistory(a, b);
        return 0;
    }
    if (mode == QLatin1String("program"))
        return program(argc, argv, a, b.isEmpty() ? 20 : b.toInt(), argc > 4 ? std::atoi(argv[4]) : 0);
    if (mode == QLatin1String("baseline") && argc == 4)
        return baseline(argc, argv, a, b);
    std::fprintf(stderr, "usage: tarvenor-whole-program prepare <bank> <last chapter> | program [chapter] [answers] [idle s] | "
                         "baseline <big bank> <key>\n");
    return 2;
}
