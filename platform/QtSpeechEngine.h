#pragma once
#include "platform/Services.h"
#include <QObject>
#include <QPointer>

class QTextToSpeech;

namespace plat {

// The system voice: the "flite" engine when it is installed, else the
// platform's default one; with no engine at all every text passes in silence.
// The engine is loaded at the first text, so a run that never speaks never
// loads a voice.
class QtSpeechEngine : public QObject, public SpeechEngine {
public:
    QtSpeechEngine();
    ~QtSpeechEngine() override;
    void say(const QString& text) override;
    void stop() override;

private:
    bool load();
    void stateChanged(int state);
    void reportFinished();

    QTextToSpeech* tts_ = nullptr;
    bool loaded_ = false;
    // Set between say() and the engine's own report that it started, so that
    // a Ready left over from a stop is not taken for the end of the new text.
    bool awaitingStart_ = false;
    bool speaking_ = false;
};

} // namespace plat
