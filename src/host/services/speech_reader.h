#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "engine/services.h"

class QTextToSpeech;

namespace taldris {

// Speaks through the system's speech engine, which is started on first use. Without one it stays silent.
class SpeechReader : public Reader {
public:
    SpeechReader();
    ~SpeechReader() override;

    bool isOn() const override { return on_; }
    void setOn(bool on) override;
    // Called after the reader was switched on or off.
    std::function<void()> onChanged;

    // Cuts short whatever is being said. Does nothing while the reader is off.
    void say(const QString& text);
    // What it was last given to say while on, whether or not the system could say it.
    const QString& lastSaid() const { return lastSaid_; }

private:
    bool on_ = false;
    QString lastSaid_;
    std::unique_ptr<QTextToSpeech> speech_;
};

}  // namespace taldris
