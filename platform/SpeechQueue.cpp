#include "platform/SpeechQueue.h"

namespace plat {

SpeechQueue::SpeechQueue(std::unique_ptr<SpeechEngine> engine) : engine_(std::move(engine))
{
    engine_->finished = [this] {
        // A late report from a text already dropped by an interrupt is not ours.
        if (!busy_)
            return;
        busy_ = false;
        next();
    };
}

SpeechQueue::~SpeechQueue()
{
    engine_->finished = nullptr;
}

void SpeechQueue::speak(const QString& text, bool interrupt)
{
    if (interrupt) {
        queue_.clear();
        if (busy_) {
            busy_ = false;
            engine_->stop();
        }
    }
    // A blank text is silence: " " with the flag is how the program stops
    // speech, and handing a blank to a voice may never report it finished.
    if (text.trimmed().isEmpty())
        return;
    queue_.push_back(text);
    if (!busy_)
        next();
}

void SpeechQueue::next()
{
    if (queue_.empty())
        return;
    const QString text = queue_.front();
    queue_.pop_front();
    busy_ = true;
    engine_->say(text);
}

} // namespace plat
