#pragma once
#include <QWidget>
#include <functional>
#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QPushButton;
class QSlider;
class QVideoWidget;

namespace plat {

// A movie player: the picture, and under it a small controller (play/pause,
// position, volume). The multimedia objects are made when a movie is first
// opened, so a window that never opens one pays nothing for it.
class MoviePlayerWidget : public QWidget {
public:
    explicit MoviePlayerWidget(QWidget* parent = nullptr);
    ~MoviePlayerWidget() override;

    // Opens a movie file. False, with nothing shown, when the file is missing,
    // is not a movie or sound, or no player can be had; never an error box.
    bool openMovie(const QString& path);
    bool hasMovie() const { return hasMovie_; }
    void play();
    void stop();
    bool playing() const;

    // The controller bar: 0 none; anything else shows it.
    void setController(int kind);
    // Speaker: the volume control is offered. HasStep: accepted, no step buttons here.
    void setSpeaker(bool on);
    void setHasStep(bool on) { hasStep_ = on; }

    // The movie's own picture size, once known (a player that fits itself to its movie).
    std::function<void(const QSize&)> movieSizeChanged;

    QMediaPlayer* mediaPlayer() const { return player_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool ensurePlayer();
    void forget();
    void layoutChildren();
    void updateButton();

    QMediaPlayer* player_ = nullptr;
    QAudioOutput* audio_ = nullptr;
    QVideoWidget* video_ = nullptr;
    QWidget* bar_ = nullptr;
    QPushButton* playButton_ = nullptr;
    QSlider* position_ = nullptr;
    QSlider* volume_ = nullptr;
    bool hasMovie_ = false;
    bool controller_ = true;
    bool speaker_ = true;
    bool hasStep_ = false;
};

// Whether a file's content is a kind of movie or sound the player may open.
bool isMovieFile(const QString& path);

} // namespace plat
