#include "host/services/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <chrono>

namespace taldris {
namespace {

constexpr int sampleRate = 44'100;
constexpr int stereo = 2;
constexpr int samplesPerBuffer = 2048;
// An open device is fed even while nothing plays, so it is checked this often and closed when silent.
constexpr std::chrono::seconds silenceCheckInterval{5};
// Loading a library keeps other threads from starting, so the first screen and its request go first.
constexpr std::chrono::milliseconds headStart{100};

// SDL brings some forty libraries with it. Loading them on the sound's thread keeps them out of the game's start.
void* mixerLibrary() {
    static void* const library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY);
    return library;
}

#define TALDRIS_SDL(function) reinterpret_cast<decltype(&function)>(dlsym(mixerLibrary(), #function))

void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char*, ...) {}

// Where there is no sound card, ALSA explains at length on standard error. It is loaded only if SDL was built for it.
void silenceAlsa() {
    using SetHandler = int (*)(decltype(&ignoreAlsaError));
    const auto setHandler = reinterpret_cast<SetHandler>(dlsym(mixerLibrary(), "snd_lib_error_set_handler"));
    if (setHandler) setHandler(ignoreAlsaError);
}

// The audio device, open for as long as this lives. Clips are streamed, so even a long one takes little memory.
class Mixer {
public:
    Mixer() {
        silenceAlsa();
        TALDRIS_SDL(SDL_SetHint)(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        isOpen_ = TALDRIS_SDL(SDL_Init)(SDL_INIT_AUDIO) == 0 &&
                  TALDRIS_SDL(Mix_OpenAudio)(sampleRate, MIX_DEFAULT_FORMAT, stereo, samplesPerBuffer) == 0;
    }

    ~Mixer() {
        stop();
        if (isOpen_) TALDRIS_SDL(Mix_CloseAudio)();
        TALDRIS_SDL(Mix_Quit)();
        TALDRIS_SDL(SDL_Quit)();
    }

    bool isOpen() const { return isOpen_; }
    bool isPlaying() const { return clip_ && TALDRIS_SDL(Mix_PlayingMusic)() != 0; }
    void stop() { clip_.reset(); }

    void play(const std::filesystem::path& file, bool looping, float volume) {
        constexpr int endlessly = -1;
        stop();
        clip_.reset(TALDRIS_SDL(Mix_LoadMUS)(file.c_str()));
        if (!clip_) return;
        TALDRIS_SDL(Mix_VolumeMusic)(static_cast<int>(volume * MIX_MAX_VOLUME));
        TALDRIS_SDL(Mix_PlayMusic)(clip_.get(), looping ? endlessly : 1);
    }

private:
    bool isOpen_ = false;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> clip_{nullptr, TALDRIS_SDL(Mix_FreeMusic)};
};

}  // namespace

void MixerAudio::play(const std::string& clip, bool looping, float volume) {
    place({sounds_ / (clip + ".ogg"), looping, volume});
    if (!player_.joinable()) player_ = std::jthread([this](const std::stop_token& stop) { serveOrders(stop); });
}

void MixerAudio::stop() {
    place({});
}

void MixerAudio::place(Order order) {
    const std::scoped_lock lock(mutex_);
    order_ = std::move(order);
    orderPlaced_.notify_one();
}

void MixerAudio::serveOrders(const std::stop_token& stop) {
    std::this_thread::sleep_for(headStart);
    if (stop.stop_requested() || !mixerLibrary()) return;
    std::unique_ptr<Mixer> mixer;
    while (!stop.stop_requested()) {
        const auto order = awaitOrder(stop, mixer != nullptr);
        if (!order) {
            if (mixer && !mixer->isPlaying()) mixer.reset();
        } else if (order->file.empty()) {
            if (mixer) mixer->stop();
        } else {
            if (!mixer) mixer = std::make_unique<Mixer>();
            // A device that is busy or gone may be back for the next sound.
            if (mixer->isOpen()) {
                mixer->play(order->file, order->looping, order->volume);
            } else {
                mixer.reset();
            }
        }
    }
}

std::optional<MixerAudio::Order> MixerAudio::awaitOrder(const std::stop_token& stop, bool deviceIsOpen) {
    std::unique_lock lock(mutex_);
    const auto isPlaced = [this] { return order_.has_value(); };
    if (deviceIsOpen) {
        orderPlaced_.wait_for(lock, stop, silenceCheckInterval, isPlaced);
    } else {
        orderPlaced_.wait(lock, stop, isPlaced);
    }
    return std::exchange(order_, std::nullopt);
}

}  // namespace taldris
