#pragma once

#include "engine/scene/Component.h"

// Asks the store, once a while after its scene starts, whether a newer version can be installed,
// and hands over to the store's own update flow when it answers.
class InAppUpdate final : public Component {
public:
    static constexpr float DelayBeforeCheckUpdate = 4.0f;

    static void Build(Object& scene);

private:
    void Start() override;
    void CheckUpdate();

    bool _isChecking = false;
};
