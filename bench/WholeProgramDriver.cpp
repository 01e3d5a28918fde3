// tarvenor-whole-program: the program itself, timed from outside its code.
// bench/whole_program.sh runs it; each run is one fresh process.
//
//   prepare <bank> <last chapter>   gives a generated bank some history
//   program [chapter] [answers]     the program as main.cpp starts it, real
//                                   services and all, on the bank in HOME: the
//                                   start window's "Launch Program" pushed at
//                                   once, then "Load All Chapters" (or the
//                                   chapter chosen and "Load Chapter"), then
//                                   answers (option, Answer, Next)
//   baseline <big bank> <key>       a bare Qt window of the contents window's
//                                   size, the plain statistics reads of the big
//                                   bank, its plain whole-bank select, and
//                                   "Load All Chapters" on the one-question
//                                   bank in HOME
//
// Times are in ms from TARVENOR_T0 (ns since the epoch, taken by the script
// just before it started the process) and between steps; a window counts as
// shown once its first paint is done. Output: key=value lines.
#include "BenchSupport.h"
#include "PlainBank.h"
#include "WindowBench.h"
#include "app/Program.h"
#include "app/frmSplash.h"
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "app/App.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "platform/Services.h"
#include "platform/SystemFont.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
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

void answer(frmMain& drill, int left, int total, double started)
{
    if (left == 0) {
        report("per_answer_ms", (nowMs() - started) / total);
        report("rss_answers_mb", residentMB());
        finish();
        return;
    }
    drill.optA().setValue(true);
    drill.push(QStringLiteral("cmdAnswer2"));
    drill.push(QStringLiteral("cmdNext"));
    watch.await(&drill, [&drill, left, total, started] { answer(drill, left - 1, total, started); });
}

int program(int argc, char** argv, const QString& chapter, int answers)
{
    plat::useDesignResolution();
    QApplication application(argc, argv);
    app::prepareApplication();
    app::startProgram();

    whenOpen<frmSplash>([](frmSplash& splash) { splash.push(QStringLiteral("cmdLaunch")); });
    whenOpen<frmContents>([chapter, answers](frmContents& contents) {
        watch.await(&contents, [&contents, chapter, answers] {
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
            watch.await(&drill, [&drill, clicked, answers] {
                report("load_to_drill_ms", nowMs() - clicked);
                report("rss_drill_mb", residentMB());
                answer(drill, answers, answers, nowMs());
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

    QWidget bare;
    bare.resize(1200, 850);
    bare.show();
    watch.await(&bare, [&bare, big, key] {
        report("bare_window_ms", sinceStart());
        bare.hide();
        PlainBank plain(big);
        double t = nowMs();
        plain.startUp(key);
        report("raw_statistics_ms", nowMs() - t);
        t = nowMs();
        keep(plain.run("select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, "
                       "FF, Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions"));
        report("plain_select_ms", nowMs() - t);

        plat::installDefaultServices();
        plat::setApp(std::make_unique<App>());
        contents::installMenuBar1();
        auto& contents = plat::instance<frmContents>();
        watch.await(&contents, [&contents] {
            const double clicked = nowMs();
            contents.push(QStringLiteral("cmdLoadAll"));
            frmMain& drill = frmMainWindow();
            watch.await(&drill, [clicked] {
                report("small_drill_ms", nowMs() - clicked);
                finish();
            });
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
        return program(argc, argv, a, b.isEmpty() ? 20 : b.toInt());
    if (mode == QLatin1String("baseline") && argc == 4)
        return baseline(argc, argv, a, b);
    std::fprintf(stderr, "usage: tarvenor-whole-program prepare <bank> <last chapter> | program [chapter] [answers] | "
                         "baseline <big bank> <key>\n");
    return 2;
}
