#pragma once
#include "platform/Services.h"
#include <QString>
#include <deque>
#include <memory>

namespace plat {

// Texts are spoken one after the other in the order given. Speaking with the
// interrupt flag drops what is being spoken and what waits; speaking " " with
// the flag simply silences speech.
class SpeechQueue {
public:
    explicit SpeechQueue(std::unique_ptr<SpeechEngine> engine);
    ~SpeechQueue();
    void speak(const QString& text, bool interrupt);
    bool speaking() const { return busy_; }
    int waiting() const { return static_cast<int>(queue_.size()); }
    SpeechEngine& engine() { return *engine_; }

private:
    void next();
    std::unique_ptr<SpeechEngine> engine_;
    std::deque<QString> queue_;
    bool busy_ = false;
};

} // namespace plat
