// tarvenor-whole-program: the program itself, timed from outside its code.
// bench/whole_program.sh runs it; each run is one fresh process.
//
//   prepare <bank> <last chapter>   gives a generated bank some history
//   program [chapter] [answers] [idle seconds]
//                                   the program as main.cpp starts it, real
//                                   services and all, on the bank in HOME: the
//                                   start window's "Launch Program" pushed at
//                                   once, then the contents window made active
//                                   and its chapter list clicked a row at a
//                                   time (pressed on the display as the mouse
//                                   presses), then a skin chosen in the popup that
//                                   the run has not shown yet, then the stored
//                                   one again, then "Load All Chapters" (or
//                                   the chapter chosen and "Load Chapter"),
//                                   then answers (option, Answer, Next), then
//                                   the drill window left at rest
//   baseline <big bank> <key>       the floors: a bare Qt window of the
//                                   contents window's size (a button, a line
//                                   edit, a list of the chapters) shown and
//                                   painted; the same window given each skin's
//                                   picture (read from its file, then one kept)
//                                   and list colours and painted; the plain
//                                   statistics reads of the big bank; then its
//                                   plain whole-bank select and an empty window
//                                   of the drill window's size shown and painted
//
// Times are in ms from TARVENOR_T0 (ns since the epoch, taken by the script
// just before it started the process) and between steps. A step ends with
// the last paint it set going: its window counts as painted once no paint
// has followed for a while, and the number of its paint passes is printed
// beside it (with the share of the window each covered). Output: key=value
// lines.
#include "BenchSupport.h"
#include "PlainBank.h"
#include "WindowBench.h"
#include "app/Program.h"
#include "app/frmSplash.h"
#include "appearance/ContentsSkin.h"
#include "contents/frmContents.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/SystemFont.h"

#include <QApplication>
#include <QImageReader>
#include <QPaintEvent>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace benchsupport;

namespace {

// When the script started the process (ns since the epoch), in ms.
double startMs()
{
    return qEnvironmentVariable("TARVENOR_T0").toDouble() / 1e6;
}

void report(const char* key, double value) { std::printf("%s=%.2f\n", key, value); std::fflush(stdout); }

PaintLog paints;


void reportPasses(const char* key, const PaintLog::Passes& passes)
{
    std::printf("%s=%d\n", key, passes.count);
    std::printf("%s_share=", key);
    for (size_t i = 0; i < passes.sharePercent.size(); ++i)
        std::printf("%s%d", i ? "," : "", passes.sharePercent[i]);
    std::printf("\n");
    std::fflush(stdout);
}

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
        const double wall = wallMs();
        QTimer::singleShot(seconds * 1000, [cpu, wall] {
            report("idle_core_percent", 100 * (cpuMs() - cpu) / (wallMs() - wall));
            finish();
        });
    });
}

void answer(frmMain& drill, int left, int total, double started, int idleSeconds)
{
    if (left == 0) {
        if (total > 0) {
            report("per_answer_ms", (wallMs() - started) / total);
            report("rss_answers_mb", residentMB());
        }
        idle(idleSeconds);
        return;
    }
    paints.watch(&drill);
    paints.ignore(kStopwatch);
    drill.optA().setValue(true);
    drill.push(QStringLiteral("cmdAnswer2"));
    drill.push(QStringLiteral("cmdNext"));
    paints.whenPainted([&drill, left, total, started, idleSeconds](const PaintLog::Passes&) {
        answer(drill, left - 1, total, started, idleSeconds);
    });
}

// The skin the program changes to, not yet shown in the run (its picture is
// read from disk on both sides), and its file beside the stored skin's.
const QString kOtherSkin = QStringLiteral("Beach 3");
const char* const kOtherSkinFile = "Beach3.jpg";
const char* const kStoredSkinFile = "QuillmoorNite.jpg";   // "Quillmoor 2", as addHistory stores it

// A skin chosen in the popup, timed until the window has painted its last.
void skinChange(frmContents& contents, const QString& name, const char* key, std::function<void()> then)
{
    paints.watch(&contents);
    const double chosen = wallMs();
    chooseSkin(contents, name);
    paints.whenQuiet(kQuietMs, [key, chosen, then = std::move(then)](const PaintLog::Passes& passes) {
        report((std::string(key) + "_ms").c_str(), passes.lastEnd - chosen);
        reportPasses((std::string(key) + "_paints").c_str(), passes);
        then();
    });
}

// The rows of the chapter list clicked in turn after start: the first click,
// then the later ones.
const int kClickedRows[] = {2, 9, 4, 15, 11, 18, 6};

// The chapter list clicked as the user clicks it (see clickAt), a row at a
// time, each click timed from the press to the window's last paint.
void chapterClicks(frmContents& contents, size_t next, std::vector<double> later, std::function<void()> then)
{
    if (next == std::size(kClickedRows)) {
        std::sort(later.begin(), later.end());
        const size_t n = later.size();
        report("click_later_ms", n % 2 ? later[n / 2] : (later[n / 2 - 1] + later[n / 2]) / 2);
        report("click_later_max_ms", later.back());
        then();
        return;
    }
    paints.watch(&contents);
    const double pressed = clickRow(contents.List1(), kClickedRows[next]);
    paints.whenQuiet(kQuietMs, [&contents, next, later, pressed,
                                then = std::move(then)](const PaintLog::Passes& passes) mutable {
        if (next == 0) {
            report("click_first_ms", passes.lastEnd - pressed);
            reportPasses("click_first_paints", passes);
        } else {
            later.push_back(passes.lastEnd - pressed);
        }
        chapterClicks(contents, next + 1, std::move(later), std::move(then));
    });
}

// The window made active as a window manager makes a window it maps (a
// display without one leaves it inactive, and so would the drill window's
// first paint, opened from it), then the chapter clicks.
void activeThenClicked(frmContents& contents, std::function<void()> then)
{
    contents.activateWindow();
    auto* timer = new QTimer(qApp);
    const double asked = wallMs();
    QObject::connect(timer, &QTimer::timeout, [timer, &contents, asked, then] {
        if (QApplication::activeWindow() != &contents && wallMs() - asked < 2000)
            return;
        timer->deleteLater();
        // Its repaint in the active colours is done before the first click.
        QTimer::singleShot(kQuietMs, [&contents, then] { chapterClicks(contents, 0, {}, then); });
    });
    timer->start(1);
}

void loadAndAnswer(frmContents& contents, const QString& chapter, int answers, int idleSeconds)
{
    paints.watchNamed(QString::fromLatin1(frmMain::kClassName));
    paints.ignore(kStopwatch);
    const double clicked = wallMs();
    if (chapter.isEmpty()) {
        contents.push(QStringLiteral("cmdLoadAll"));
    } else {
        for (int i = 0; i < contents.List1().ListCount(); ++i)
            if (contents.List1().List(i) == chapter)
                contents.List1().setListIndex(i);
        contents.push(QStringLiteral("cmdLoadChapter"));
    }
    frmMain& drill = frmMainWindow();
    paints.whenQuiet(kQuietMs, [&drill, clicked, answers, idleSeconds](const PaintLog::Passes& passes) {
        report("load_to_drill_first_ms", passes.firstEnd - clicked);
        report("load_to_drill_ms", passes.lastEnd - clicked);
        reportPasses("drill_paints", passes);
        report("rss_drill_mb", residentMB());
        answer(drill, answers, answers, wallMs(), idleSeconds);
    });
}

int program(int argc, char** argv, const QString& chapter, int answers, int idleSeconds)
{
    plat::useDesignResolution();
    QApplication application(argc, argv);
    app::prepareApplication();
    app::startProgram();

    whenOpen<frmSplash>([chapter, answers, idleSeconds](frmSplash& splash) {
        paints.watchNamed(QString::fromLatin1(frmContents::kClassName));
        splash.push(QStringLiteral("cmdLaunch"));
        paints.whenQuiet(kQuietMs, [chapter, answers, idleSeconds](const PaintLog::Passes& passes) {
            report("start_to_contents_first_ms", passes.firstEnd - startMs());
            report("start_to_contents_ms", passes.lastEnd - startMs());
            reportPasses("contents_paints", passes);
            report("rss_contents_mb", residentMB());
            frmContents& contents = plat::instance<frmContents>();
            const QString stored = contents.txtSkin().Text();
            activeThenClicked(contents, [&contents, stored, chapter, answers, idleSeconds] {
                skinChange(contents, kOtherSkin, "skin_new", [&contents, stored, chapter, answers, idleSeconds] {
                    skinChange(contents, stored, "skin_kept", [&contents, chapter, answers, idleSeconds] {
                        loadAndAnswer(contents, chapter, answers, idleSeconds);
                    });
                });
            });
        });
    });
    return QApplication::exec();
}

QImage resourcePicture(const char* file)
{
    QImageReader reader(plat::files::resourcesFolder() + QLatin1Char('/') + QLatin1String(file));
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// The plain skin change: the picture given (read from its file, or kept),
// set with the list's colours, until the window has painted its last.
void plainSkinChange(BareWindow* bare, std::function<QImage()> picture, const QString& skin, const char* key,
                     std::function<void()> then)
{
    paints.watch(bare);
    const double chosen = wallMs();
    const appearance::ListColours colours = appearance::listColours(skin);
    bare->setSkin(picture(), colours.row, colours.text);
    paints.whenQuiet(kQuietMs, [key, chosen, then = std::move(then)](const PaintLog::Passes& passes) {
        report(key, passes.lastEnd - chosen);
        then();
    });
}

void plainLoad(const QString& big, const QString& key)
{
    auto plain = std::make_shared<PlainBank>(big);
    double t = wallMs();
    plain->startUp(key);
    report("raw_statistics_ms", wallMs() - t);
    t = wallMs();
    keep(plain->run("select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, "
                    "FF, Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions"));
    auto* empty = new QWidget;
    empty->resize(frmMain::kDesignWidth, frmMain::kDesignHeight);
    paints.watch(empty);
    empty->show();
    paints.whenQuiet(kQuietMs, [t, plain](const PaintLog::Passes& passes) {
        report("plain_load_first_ms", passes.firstEnd - t);
        report("plain_load_ms", passes.lastEnd - t);
        finish();
    });
}

int baseline(int argc, char** argv, const QString& big, const QString& key)
{
    plat::useDesignResolution();
    QApplication application(argc, argv);
    app::prepareApplication();

    QStringList chapters;
    for (int i = 1; i <= kChapters; ++i)
        chapters << QStringLiteral("Chapter %1").arg(i);
    auto* bare = new BareWindow(1280, 778, chapters);
    paints.watch(bare);
    bare->show();
    paints.whenQuiet(kQuietMs, [bare, big, key](const PaintLog::Passes& passes) {
        report("bare_window_first_ms", passes.firstEnd - startMs());
        report("bare_window_ms", passes.lastEnd - startMs());
        reportPasses("bare_paints", passes);
        const QImage kept = resourcePicture(kStoredSkinFile);
        plainSkinChange(bare, [] { return resourcePicture(kOtherSkinFile); }, kOtherSkin, "plain_skin_new_ms",
                        [bare, big, key, kept] {
                            plainSkinChange(bare, [kept] { return kept; }, QStringLiteral("Quillmoor 2"),
                                            "plain_skin_kept_ms", [bare, big, key] {
                                                bare->hide();
                                                plainLoad(big, key);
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
        return program(argc, argv, a, b.isEmpty() ? 20 : b.toInt(), argc > 4 ? std::atoi(argv[4]) : 0);
    if (mode == QLatin1String("baseline") && argc == 4)
        return baseline(argc, argv, a, b);
    std::fprintf(stderr, "usage: tarvenor-whole-program prepare <bank> <last chapter> | program [chapter] [answers] [idle s] | "
                         "baseline <big bank> <key>\n");
    return 2;
}
