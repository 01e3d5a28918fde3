/*
 * Checks that MoviePlayerWidget refuses paths that hold no playable movie without ever creating a
 * media player, builds no child widgets until a movie is opened, and opens a sound file written by
 * the test without starting it. The last test is skipped where openMovie fails for lack of a media
 * backend.
 */
#include "platform/MoviePlayerWidget.h"

#include <QFile>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A short silent WAV file, made here.
void writeWav(const QString& path)
{
    // 800 one-byte samples at 8000 per second make a tenth of a second of sound.
    const quint32 rate = 8000, samples = 800;
    QByteArray data;
    // WAV header fields are little-endian, so both writers append the low byte first.
    auto u32 = [&data](quint32 v) { for (int i = 0; i < 4; ++i) data.append(char((v >> (8 * i)) & 0xff)); };
    auto u16 = [&data](quint16 v) { data.append(char(v & 0xff)); data.append(char(v >> 8)); };
    data.append("RIFF");
    // The RIFF size counts every byte after this field: 4 for WAVE, 24 for the fmt chunk, 8 for
    // the data header and then the samples, so 36 + 800 = 836.
    u32(36 + samples);
    data.append("WAVEfmt ");
    // The fmt chunk: PCM, one channel, 8000 samples and 8000 bytes per second, one byte per frame,
    // 8 bits per sample.
    u32(16); u16(1); u16(1); u32(rate); u32(rate); u16(1); u16(8);
    data.append("data");
    u32(samples);
    // Unsigned 8-bit PCM is centred on 0x80, so every sample is silence.
    data.append(QByteArray(int(samples), char(0x80)));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

TEST(MoviePlayerWidget, MissingOrUnplayableFilesOpenNothing)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("notes.mov"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("This is not a movie at all, only words.\n");
    f.close();
    const QString empty = dir.filePath(QStringLiteral("empty.mp4"));
    QFile(empty).open(QIODevice::WriteOnly);

    plat::MoviePlayerWidget player;
    // An empty path, a missing file, text under a movie extension, a zero-byte file and a folder
    // are all refused, and play and stop must do nothing after each refusal.
    for (const QString& path : {QString(), dir.filePath(QStringLiteral("missing.mov")), text, empty, dir.path()}) {
        EXPECT_FALSE(player.openMovie(path)) << path.toStdString();
        EXPECT_FALSE(player.hasMovie());
        player.play();
        player.stop();
        EXPECT_FALSE(player.playing());
    }
    // Nothing was worth a media player.
    EXPECT_EQ(player.mediaPlayer(), nullptr);
}

TEST(MoviePlayerWidget, NothingIsMadeUntilAMovieIsOpened)
{
    plat::MoviePlayerWidget player;
    player.setController(0);
    player.setSpeaker(true);
    player.resize(93, 66);
    EXPECT_TRUE(player.children().isEmpty());
}

TEST(MoviePlayerWidget, SoundFileOpensWithoutPlaying)
{
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("splash1.wav"));
    writeWav(wav);
    EXPECT_TRUE(plat::isMovieFile(wav));

    plat::MoviePlayerWidget player;
    if (!player.openMovie(wav))
        GTEST_SKIP() << "no media backend on this machine";
    EXPECT_TRUE(player.hasMovie());
    ASSERT_TRUE(player.mediaPlayer());
    EXPECT_EQ(player.mediaPlayer()->source().toLocalFile(), wav);
    player.stop();
    EXPECT_FALSE(player.playing());
}

} // namespace
