/*
 * Plays effects and one music track through SDL_mixer. The constructor starts a thread that opens
 * the device and posts the result to the mixer's own thread, where m_isOpen is set and Opened
 * emitted. Until then PlayEffect and PlayMusic only emit Played.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <QPointer>

#include <map>

#include "engine/engine.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 16;

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char*, ...) {}

/// On a machine without a sound card ALSA would print a screenful of complaints.
void QuietAlsa() {
    using Install = int (*)(decltype(&IgnoreAlsaError));
    // Looked up at run time, so the program needs no link to ALSA and does nothing where the
    // library is not loaded.
    const auto install = reinterpret_cast<Install>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (install) install(&IgnoreAlsaError);
}

bool OpenDevice() {
    QuietAlsa();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) return false;
    Mix_AllocateChannels(kChannels);
    return true;
}

// SDL keeps only the pointer, so this relies on the bytes outliving the local QByteArray, as
// AudioClips::Bytes promises.
SDL_RWops* Stream(const AudioClip& clip) {
    const QByteArray bytes = AudioClips::Bytes(clip);
    return SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
}

// Full volume is MIX_MAX_VOLUME, which is 128, so 0.5 gives 64.
int MixerVolume(double volume) { return qRound(volume * MIX_MAX_VOLUME); }

}  // namespace

struct Mixer::Loaded {
    using Effect = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
    using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

    std::map<AudioClip, Effect> effects;
    Music music;
};

Mixer::Mixer() : QObject(&Engine::Instance()), m_Loaded(std::make_unique<Loaded>()) {
    // SDL's stand-in for a device would only make sounds last real time instead of game time.
    if (qEnvironmentVariable("SDL_AUDIODRIVER") == "dummy") return;
    m_Opener = std::thread([this] {
        const bool isOpen = OpenDevice();
        SDL_TLSCleanup();  // SDL does this by itself only for its own threads.
        if (!isOpen) return;
        QMetaObject::invokeMethod(this, [this] {
            m_isOpen = true;
            emit Opened();
        });
    });
}

Mixer::~Mixer() {
    if (!m_Opener.joinable()) return;
    m_Opener.join();
    // Chunks and music have to be freed while SDL_mixer is still open, and only after the join,
    // when the opener no longer uses this object.
    m_Loaded.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

Mixer& Mixer::Instance() {
    static QPointer<Mixer> instance;
    // The engine is the parent and deletes the mixer; the QPointer then turns null, so a later
    // call makes a new one instead of returning a dangling reference.
    if (!instance) instance = new Mixer;
    return *instance;
}

void Mixer::PlayEffect(const AudioClip& clip, double volume, int voice) {
    emit Played(clip);
    if (!m_isOpen) return;
    Loaded::Effect& effect = m_Loaded->effects[clip];
    // Each clip is decoded once and kept. One that failed to load leaves an empty entry and is
    // tried again next time.
    if (!effect) effect.reset(Mix_LoadWAV_RW(Stream(clip), SDL_TRUE));
    // Takes a free channel of any group; when all 16 are busy the new effect is dropped and the
    // others play on.
    const int channel = Mix_GroupAvailable(-1);
    if (!effect || channel < 0) return;
    // The group tag is what StopVoice finds the channel by, so it is set anew for each effect.
    Mix_GroupChannel(channel, voice);
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, effect.get(), 0);
}

void Mixer::StopVoice(int voice) {
    if (m_isOpen) Mix_HaltGroup(voice);
}

int Mixer::SoundingEffects() const { return m_isOpen ? Mix_Playing(-1) : 0; }

void Mixer::PlayMusic(const AudioClip& clip, bool loop) {
    emit Played(clip);
    if (!m_isOpen) return;
    m_Loaded->music.reset(Mix_LoadMUS_RW(Stream(clip), SDL_TRUE));
    if (m_Loaded->music) Mix_PlayMusic(m_Loaded->music.get(), loop ? -1 : 1);
}

void Mixer::SetMusicPaused(bool paused) {
    if (m_isOpen) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

// Freeing a track that is playing also halts it.
void Mixer::StopMusic() { m_Loaded->music.reset(); }

void Mixer::SetMusicVolume(double volume) {
    if (m_isOpen) Mix_VolumeMusic(MixerVolume(volume));
}

bool Mixer::HasMusic() const { return m_isOpen && Mix_PlayingMusic(); }
