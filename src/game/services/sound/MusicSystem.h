#pragma once

#include "engine/audio/AudioSource.h"

// A location's tune: quieter indoors, and silent in the pause menu. It follows the sound and
// music settings.
class MusicSystem final : public Component {
public:
    static void Build(Object& scene, const Sound& tune);

private:
    void OnEnable() override;
    void Start() override;
    void FollowSettings();
    void FadeTo(float volume);

    const Sound* _tune = nullptr;
    Ref<AudioSource> _musicSource;
};
