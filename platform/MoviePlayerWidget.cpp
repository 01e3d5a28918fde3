/*
 * Plays a movie or sound file in a widget, with the picture on top and a bar along the bottom
 * holding play/pause, position and volume controls. isMovieFile screens a file by its content
 * before openMovie hands it to a player. ensurePlayer makes that player on first use, together
 * with the picture and bar widgets; until then those pointers are null, and every method that
 * touches them checks first. forget takes a movie away and hides both parts, and a player error
 * leads to it too. layoutChildren places both children whenever the size, the controller or the
 * movie changes.
 */
#include "platform/MoviePlayerWidget.h"
#include <QAudioOutput>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMediaPlayer>
#include <QMimeDatabase>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QUrl>
#include <QVideoSink>
#include <QVideoWidget>
#include <algorithm>

namespace plat {

namespace {
const int barHeight = 24;
} // namespace

bool isMovieFile(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable() || info.size() == 0)
        return false;
    // MatchContent judges by the bytes, so a file without an extension, or with a wrong one, is
    // still recognised; the ancestor list lets a subtype count through its parent video or audio
    // type.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchContent);
    QStringList kinds = type.allAncestors();
    kinds.prepend(type.name());
    for (const QString& kind : kinds) {
        if (kind.startsWith(QLatin1String("video/")) || kind.startsWith(QLatin1String("audio/"))
            || kind == QLatin1String("application/ogg") || kind == QLatin1String("application/mxf")
            || kind == QLatin1String("application/vnd.rn-realmedia"))
            return true;
    }
    return false;
}

MoviePlayerWidget::MoviePlayerWidget(QWidget* parent) : QWidget(parent) {}

MoviePlayerWidget::~MoviePlayerWidget()
{
    if (player_)
        player_->stop();
}

bool MoviePlayerWidget::ensurePlayer()
{
    if (player_)
        return true;
    player_ = new QMediaPlayer(this);
    // With no multimedia backend the player is dropped at once, leaving player_ null so the next
    // open tries again.
    if (!player_->isAvailable()) {
        delete player_;
        player_ = nullptr;
        return false;
    }
    audio_ = new QAudioOutput(this);
    player_->setAudioOutput(audio_);
    video_ = new QVideoWidget(this);
    video_->setObjectName(QStringLiteral("video"));
    player_->setVideoOutput(video_);

    bar_ = new QWidget(this);
    bar_->setObjectName(QStringLiteral("controller"));
    auto* row = new QHBoxLayout(bar_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    playButton_ = new QPushButton(bar_);
    playButton_->setObjectName(QStringLiteral("cmdPlay"));
    playButton_->setFlat(true);
    playButton_->setFixedWidth(barHeight);
    position_ = new QSlider(Qt::Horizontal, bar_);
    position_->setObjectName(QStringLiteral("sldPosition"));
    volume_ = new QSlider(Qt::Horizontal, bar_);
    volume_->setObjectName(QStringLiteral("sldVolume"));
    volume_->setRange(0, 100);
    volume_->setValue(100);
    volume_->setFixedWidth(60);
    row->addWidget(playButton_);
    row->addWidget(position_, 1);
    row->addWidget(volume_);

    connect(playButton_, &QPushButton::clicked, this, [this] { playing() ? player_->pause() : player_->play(); });
    connect(player_, &QMediaPlayer::playbackStateChanged, this, [this] { updateButton(); });
    // The slider works in milliseconds; the duration and the position are cut to int.
    connect(player_, &QMediaPlayer::durationChanged, position_, [this](qint64 ms) { position_->setRange(0, int(ms)); });
    connect(player_, &QMediaPlayer::positionChanged, position_, [this](qint64 ms) {
        // While the user drags the knob, playback updates are ignored so they don't pull it back;
        // the drag itself seeks through sliderMoved.
        if (!position_->isSliderDown())
            position_->setValue(int(ms));
    });
    connect(position_, &QSlider::sliderMoved, player_, [this](int ms) { player_->setPosition(ms); });
    // The slider's 0 to 100 becomes the output's 0.0 to 1.0 volume: 50 gives 0.5.
    connect(volume_, &QSlider::valueChanged, audio_, [this](int v) { audio_->setVolume(v / 100.0); });
    connect(video_->videoSink(), &QVideoSink::videoSizeChanged, this, [this] {
        const QSize size = video_->videoSink()->videoSize();
        if (movieSizeChanged && size.isValid())
            movieSizeChanged(size);
    });
    // A movie that turns out unplayable is taken away quietly.
    connect(player_, &QMediaPlayer::errorOccurred, this, [this] { forget(); });

    updateButton();
    layoutChildren();
    return true;
}

bool MoviePlayerWidget::openMovie(const QString& path)
{
    if (!isMovieFile(path) || !ensurePlayer()) {
        // A failed open also clears any movie that was showing before.
        forget();
        return false;
    }
    player_->stop();
    player_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    if (player_->error() != QMediaPlayer::NoError) {
        forget();
        return false;
    }
    hasMovie_ = true;
    video_->show();
    // The bar shows only if a controller was asked for, which may have happened before the player
    // existed.
    bar_->setVisible(controller_);
    layoutChildren();
    return true;
}

void MoviePlayerWidget::forget()
{
    hasMovie_ = false;
    if (!player_)
        return;
    player_->stop();
    player_->setSource(QUrl());
    video_->hide();
    bar_->hide();
}

void MoviePlayerWidget::play()
{
    if (hasMovie_)
        player_->play();
}

void MoviePlayerWidget::stop()
{
    if (hasMovie_)
        player_->stop();
}

bool MoviePlayerWidget::playing() const
{
    return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
}

void MoviePlayerWidget::setController(int kind)
{
    controller_ = kind != 0;
    if (bar_)
        bar_->setVisible(controller_ && hasMovie_);
    layoutChildren();
}

void MoviePlayerWidget::setSpeaker(bool on)
{
    speaker_ = on;
    if (volume_)
        volume_->setVisible(on);
}

void MoviePlayerWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void MoviePlayerWidget::layoutChildren()
{
    if (!video_)
        return;
    // Reapplies setSpeaker's choice, which had no slider to act on if it came before the player
    // was made.
    volume_->setVisible(speaker_);
    // The bar takes 24 pixels, or the whole height if that is less: at 100 high the picture gets
    // 76 and the bar 24; at 10 high the picture gets none.
    const int bar = controller_ ? std::min(barHeight, height()) : 0;
    video_->setGeometry(0, 0, width(), height() - bar);
    bar_->setGeometry(0, height() - bar, width(), bar);
}

void MoviePlayerWidget::updateButton()
{
    playButton_->setIcon(style()->standardIcon(playing() ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
}

} // namespace plat
