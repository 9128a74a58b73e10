#pragma once

#include "engine/render/MeshRenderer.h"

// A coloured line around the meshes of an object, so that it stands out.
class Outline final : public Component {
public:
    enum class Mode {
        OutlineAll,
        OutlineVisible,
        OutlineHidden,
        OutlineAndSilhouette,
        SilhouetteOnly
    };

    // A station's: white, and drawn only where the station itself is in sight, so that none
    // shows through a wall.
    static Outline& OfStation(Object& station, float width = 2);

    void EnableOutline() { SetShown(true); }
    void DisableOutline() { SetShown(false); }
    bool IsShown() const { return _isEnabled; }

    Mode GetMode() const { return _mode; }
    void SetMode(Mode mode);
    void SetColor(Color color);
    // In interface units.
    void SetWidth(float width);
    // Outlines only this, in place of every mesh at and below the object.
    void SetPredefinedMesh(MeshRenderer& renderer) { _definedRenderer = renderer; }

private:
    void SetShown(bool isShown);
    void Apply();
    OutlineStyle Style() const;

    Ref<MeshRenderer> _definedRenderer;
    Mode _mode = Mode::OutlineAll;
    Color _color;
    float _width = 2;
    bool _isEnabled = false;
};
