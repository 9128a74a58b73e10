#pragma once

#include "engine/render/TextMesh.h"
#include "game/treasure/Collectable.h"

// A find that bears writing, such as a sign: its text is painted on its front.
class CollectableWithText final : public Collectable {
public:
    using Collectable::Collectable;

protected:
    void Start() override;

private:
    Ref<TextMesh> _text;
};
