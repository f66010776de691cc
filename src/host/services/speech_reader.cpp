/*
 * Hands text to the system's speech engine while switched on, and reports only real changes of the
 * switch.
 */
#include "host/services/speech_reader.h"

#include <QTextToSpeech>

namespace taldris {

SpeechReader::SpeechReader() = default;
SpeechReader::~SpeechReader() = default;

void SpeechReader::setOn(bool on) {
    if (std::exchange(on_, on) == on) return;
    if (!on && speech_) speech_->stop();
    if (onChanged) onChanged();
}

void SpeechReader::say(const QString& text) {
    if (!on_ || text.isEmpty()) return;
    lastSaid_ = text;
    // Until an engine has been made, each call looks for one again.
    if (!speech_ && !QTextToSpeech::availableEngines().isEmpty()) speech_ = std::make_unique<QTextToSpeech>();
    if (speech_) speech_->say(text);
}

}  // namespace taldris
