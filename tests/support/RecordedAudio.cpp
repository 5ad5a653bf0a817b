/*
 * Keeps a log of effects and music in place of sound, with times read from the clock it was given.
 * Effects stay in the log after they stop, so tests can count them and see which loops still run.
 */
#include "support/RecordedAudio.h"

namespace game::test {
namespace {

bool isPackaged(const std::string& file) {
    const bool exists = fileExists(assetPath(file));
    if (!exists) reportBadFile(assetPath(file), "is missing");
    return exists;
}

}  // namespace

int RecordedAudio::timesPlayed(const std::string& file) const {
    return static_cast<int>(std::ranges::count(played, file, &Effect::file));
}

std::vector<std::string> RecordedAudio::loops() const {
    std::vector<std::string> files;
    for (const Effect& effect : played) {
        if (effect.loop && !effect.stoppedAt && !effect.isPaused) files.push_back(effect.file);
    }
    return files;
}

void RecordedAudio::stopEffect(EffectId id) {
    const auto effect = std::ranges::find(played, id, &Effect::id);
    if (effect != played.end() && !effect->stoppedAt) effect->stoppedAt = clock_;
}

void RecordedAudio::stopAllEffects() {
    // An effect that had stopped earlier keeps its first time.
    for (Effect& effect : played) effect.stoppedAt = effect.stoppedAt.value_or(clock_);
}

void RecordedAudio::playMusic(const std::string& file, bool /*loop*/) {
    if (isPackaged(file)) musicStarted.push_back(file);
}

void RecordedAudio::setPaused(bool paused) {
    areEffectsPaused = paused;
    for (Effect& effect : played) {
        // Pauses are counted for each effect. One paused twice stays paused after a single resume,
        // while one started between the two pauses goes on again.
        int& pauses = pauses_[effect.id];
        pauses = paused ? pauses + 1 : std::max(pauses - 1, 0);
        effect.isPaused = pauses > 0;
    }
}

bool RecordedAudio::startEffect(EffectId id, const std::string& file, bool loop) {
    // A missing file is reported and leaves no entry.
    if (!isPackaged(file)) return false;
    played.push_back({id, file, loop, clock_});
    return true;
}

}  // namespace game::test
