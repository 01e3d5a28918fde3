/*
 * Speaks texts through Qt's text-to-speech and calls finished once each spoken text ends, fails,
 * or could not be spoken at all. The voice is made on the first say. awaitingStart_ and speaking_
 * track the one text in hand, so the engine's state changes are turned into a single finish report
 * for it. stop clears both, so the voice going quiet afterwards reports nothing.
 */
#include "platform/QtSpeechEngine.h"
#include <QTextToSpeech>
#include <QTimer>

namespace plat {

QtSpeechEngine::QtSpeechEngine() = default;

QtSpeechEngine::~QtSpeechEngine()
{
    if (tts_) {
        // Disconnected first, so stopping the voice sends no state change back into this object
        // while it is being destroyed.
        tts_->disconnect(this);
        tts_->stop();
    }
}

bool QtSpeechEngine::load()
{
    // Only the first call tries; after a failure every later call returns false without trying
    // again.
    if (loaded_)
        return tts_ != nullptr;
    loaded_ = true;
    const QStringList engines = QTextToSpeech::availableEngines();
    if (engines.isEmpty())
        return false;
    const QString name = engines.contains(QStringLiteral("flite")) ? QStringLiteral("flite") : QString();
    tts_ = name.isEmpty() ? new QTextToSpeech(this) : new QTextToSpeech(name, this);
    if (tts_->state() == QTextToSpeech::Error) {
        delete tts_;
        tts_ = nullptr;
        return false;
    }
    connect(tts_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State s) { stateChanged(s); });
    return true;
}

void QtSpeechEngine::say(const QString& text)
{
    // A voice in its error state (no sound device, say) reports nothing more.
    if (!load() || tts_->state() == QTextToSpeech::Error) {
        // Silence still ends, later, as a voice would.
        QTimer::singleShot(0, this, [this] { reportFinished(); });
        return;
    }
    awaitingStart_ = true;
    speaking_ = false;
    tts_->say(text);
    if (tts_->state() == QTextToSpeech::Speaking) {
        awaitingStart_ = false;
        speaking_ = true;
    }
}

void QtSpeechEngine::stop()
{
    awaitingStart_ = false;
    speaking_ = false;
    if (tts_)
        tts_->stop();
}

void QtSpeechEngine::stateChanged(int state)
{
    switch (state) {
    case QTextToSpeech::Speaking:
        if (awaitingStart_) {
            awaitingStart_ = false;
            speaking_ = true;
        }
        break;
    case QTextToSpeech::Ready:
        if (speaking_) {
            speaking_ = false;
            reportFinished();
        }
        break;
    case QTextToSpeech::Error:
        // A voice that fails must not hold up the texts waiting behind it.
        if (speaking_ || awaitingStart_) {
            speaking_ = awaitingStart_ = false;
            reportFinished();
        }
        break;
    default:
        break;
    }
}

void QtSpeechEngine::reportFinished()
{
    if (finished)
        finished();
}

} // namespace plat
