/*
 * Plays effects and music through SDL_mixer, opening the device at the first call that needs it.
 * Effects are decoded whole and kept by file name, while music is streamed. Each mixer channel has
 * an entry that shares ownership of its clip, so the clip table can be emptied while sounds play.
 * Without a device the calls do nothing audible and the game goes on.
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEveryChannel = -1;
constexpr int kEndless = -1;
// Looked at before a clip is loaded, so the total can pass it by the last one.
constexpr std::size_t kMostClipBytes = 4 << 20;

int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

/// Without a card, the sound libraries pour their insides over standard error. SDL's own reason says enough.
bool openDeviceQuietly() {
    // Standard error belongs to the whole process, so it is saved here and put back below whether
    // or not the device opened.
    const int console = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    const bool isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    dup2(console, STDERR_FILENO);
    close(nowhere);
    close(console);
    return isOpen;
}

/// The mixer reads music as it plays it, from a file that it keeps open. Opened by the mixer, the file would stay open
/// in every program that the game starts.
Mix_Music* loadMusic(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    std::FILE* stream = descriptor < 0 ? nullptr : fdopen(descriptor, "rb");
    if (stream == nullptr) {
        // Stored as SDL's error, which is where reportUnplayable reads the reason. This comes
        // before the close, which could change errno.
        SDL_SetError("%s", std::strerror(errno));
        if (descriptor >= 0) close(descriptor);
        return nullptr;
    }
    // From here on the source owns the stream and closes it.
    SDL_RWops* source = SDL_RWFromFP(stream, SDL_TRUE);
    if (source == nullptr) {
        std::fclose(stream);
        return nullptr;
    }
    // The 1 hands the source to the mixer, which frees it even if loading fails.
    return Mix_LoadMUS_RW(source, 1);
}

void reportUnplayable(const std::string& file) {
    reportBadFile(assetPath(file), format("cannot be played (%s)", Mix_GetError()));
}

}  // namespace

struct MixerAudio::Music {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
};

MixerAudio::MixerAudio() : music_(std::make_unique<Music>()) {}

MixerAudio::~MixerAudio() {
    // Music and clips are freed while the mixer is still open, and the device is closed after
    // them.
    music_.reset();
    channels_ = {};
    clips_.clear();
    if (isOpen_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::open() {
    // The device is tried once. Later calls repeat that result, so a missing one is reported a
    // single time.
    if (std::exchange(hasTriedToOpen_, true)) return isOpen_;
    isOpen_ = openDeviceQuietly();
    if (isOpen_) {
        Mix_AllocateChannels(kChannels);
    } else {
        logError("no audio device, playing on without sound: %s", printable(SDL_GetError()).c_str());
    }
    return isOpen_;
}

bool MixerAudio::startEffect(EffectId id, const std::string& file, bool loop) {
    if (!open()) return false;
    auto clip = decoded(file);
    if (!clip) return false;
    // The mixer picks a free channel, and the effect fails to start if there is none.
    const int channel = Mix_PlayChannel(kEveryChannel, clip.get(), loop ? kEndless : 0);
    if (channel < 0) return false;
    // Keeps the samples alive while they sound, and lets go of the clip that the channel played
    // before.
    channels_.at(static_cast<std::size_t>(channel)) = {id, std::move(clip)};
    return true;
}

void MixerAudio::stopEffect(EffectId id) {
    if (id == kNoEffect) return;
    const auto* channel = std::ranges::find(channels_, id, &Channel::id);
    // The entry stays until its channel is used again, and halting a channel that has gone quiet
    // does nothing.
    if (channel != channels_.end()) Mix_HaltChannel(static_cast<int>(channel - channels_.begin()));
}

void MixerAudio::stopAllEffects() {
    if (isOpen_) Mix_HaltChannel(kEveryChannel);
    // Clips are let go only after the channels have been halted.
    channels_ = {};
}

void MixerAudio::pauseAllEffects() {
    for (Channel& channel : channels_) ++channel.pauses;
    if (isOpen_) Mix_Pause(kEveryChannel);
}

void MixerAudio::resumeAllEffects() {
    for (int number = 0; Channel & channel : channels_) {
        // Each channel counts its own pauses. An effect paused once goes on at the first resume,
        // while one paused twice drops from 2 to 1 and stays silent.
        if (channel.pauses > 0 && --channel.pauses == 0 && isOpen_) Mix_Resume(number);
        ++number;
    }
}

void MixerAudio::setEffectsVolume(float volume) {
    if (open()) Mix_Volume(kEveryChannel, mixerVolume(volume));
}

void MixerAudio::playMusic(const std::string& file, bool loop) {
    // An empty name leaves the present music playing.
    if (file.empty() || !open()) return;
    // The new music is loaded before the old is freed. A failed load stores null, so the old music
    // ends all the same.
    music_->stream.reset(loadMusic(assetPath(file)));
    if (!music_->stream || Mix_PlayMusic(music_->stream.get(), loop ? kEndless : 0) != 0) reportUnplayable(file);
}

void MixerAudio::setMusicVolume(float volume) {
    if (open()) Mix_VolumeMusic(mixerVolume(volume));
}

std::shared_ptr<Mix_Chunk> MixerAudio::decoded(const std::string& file) {
    // This may be the empty entry of a file that failed, which startEffect takes as not started.
    if (const auto known = clips_.find(file); known != clips_.end()) return known->second;
    if (clipBytes_ > kMostClipBytes) forgetIdleClips();

    // A file that failed stays in the table, empty, so that it is reported once.
    auto& clip = clips_[file];
    if (Mix_Chunk* samples = Mix_LoadWAV(assetPath(file).c_str())) {
        clip.reset(samples, Mix_FreeChunk);
        clipBytes_ += samples->alen;
    } else {
        reportUnplayable(file);
    }
    return clip;
}

/// A clip that still sounds lives on in its channel.
void MixerAudio::forgetIdleClips() {
    // Entries of failed files are kept, or their failure would be reported again.
    std::erase_if(clips_, [](const auto& entry) { return entry.second != nullptr; });
    clipBytes_ = 0;
}

}  // namespace engine
