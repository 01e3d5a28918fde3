// tarvenor-makeart: draws every picture of the program's Resources folder,
// writes the start-up chime and, given a third folder, draws the skill sheets
// into it.
//
//   tarvenor-makeart <resources folder> <sound file> [<pictures folder>]
#include "appearance/art/Catalogue.h"
#include "appearance/art/Chime.h"
#include "appearance/art/SkillSheet.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

namespace {

bool writePicture(const QImage& img, const QString& path)
{
    // The files without an extension are JPEG too, so the format is named.
    QImageWriter writer(path, "jpeg");
    writer.setQuality(88);
    if (writer.write(img))
        return true;
    std::fprintf(stderr, "tarvenor-makeart: cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
}

bool writeSound(const QString& path)
{
    QFile file(path);
    const QByteArray bytes = art::aiffFile(art::chimeSamples(), 44100);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "tarvenor-makeart: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: tarvenor-makeart <resources folder> <sound file> [<pictures folder>]\n");
        return 2;
    }
    // Text needs fonts, fonts need a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "tarvenor-makeart: cannot create %s\n", argv[1]);
        return 1;
    }

    const QString sheetFolder = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    if (!sheetFolder.isEmpty() && !QDir().mkpath(sheetFolder)) {
        std::fprintf(stderr, "tarvenor-makeart: cannot create %s\n", argv[3]);
        return 1;
    }

    // One queue of work: the Resources pictures, then the sheets.
    const auto& all = art::catalogue();
    const auto& sheets = art::sheetTexts();
    const std::size_t jobs = all.size() + (sheetFolder.isEmpty() ? 0 : sheets.size());
    std::atomic<std::size_t> nextIndex{0};
    std::atomic<bool> ok{true};
    auto worker = [&] {
        for (std::size_t i = nextIndex++; i < jobs; i = nextIndex++) {
            const bool written = i < all.size()
                ? writePicture(art::render(all[i]), folder + QLatin1Char('/') + QLatin1String(all[i].file))
                : writePicture(art::renderSheet(sheets[i - all.size()]),
                               sheetFolder + QLatin1Char('/') + QLatin1String(sheets[i - all.size()].file));
            if (!written)
                ok = false;
        }
    };
    std::vector<std::thread> workers;
    const unsigned count = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    for (unsigned i = 0; i < count; ++i)
        workers.emplace_back(worker);
    const bool sound = writeSound(QString::fromLocal8Bit(argv[2]));
    for (auto& t : workers)
        t.join();
    return ok && sound ? 0 : 1;
}
