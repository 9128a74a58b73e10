/*
 * Assembles a station's parts from its models: the visible looks, the solid blockers, the sign,
 * the gaze box and the outline. Afterwards it switches between the ordinary and the bought look,
 * and hides or shows the whole.
 */
#include "game/bases/StationBody.h"

#include "engine/model/Model.h"
#include "engine/render/MeshRenderer.h"

namespace {

// The gaze finds the station a little before it meets the paint.
constexpr float GazeMargin = 0.15f;

Object& AddModel(Object& parent, const char* name, const Model& model) {
    Object& object = parent.AddChild(name);
    object.Attach<MeshRenderer>(model);
    return object;
}

}  // namespace

StationBody StationBody::Build(Object& station, const ::Model& base, const ::Model* iap,
                               const StationSign& sign) {
    station.SetLayer(Layer::Interactive);
    StationBody body;
    Object& model = station.AddChild("Model");
    body.Model = model;
    body.BaseModel = AddModel(model, "Base", base);
    if (iap) {
        body.IapModel = AddModel(model, "Infinite", *iap);
        // Starts hidden, so that just one look is seen until `ShowIapLook` swaps them.
        body.IapModel->SetActive(false);
    }
    for (const ModelBlocker& blocker : base.Blockers) {
        model.AddChild("Blocker", blocker.At).Attach<Collider>(Shape::Box(blocker.Box));
    }
    // Measured on the base model alone: the sign and the gaze box stay the same under the bought
    // look.
    const Bounds extent = base.GetMesh()->Extent;
    AddStationSign(model, sign, extent);
    // Only the station's own object meets the gaze; what stops the player is plain scenery.
    model.SetLayer(Layer::Default);
    const Bounds gaze = extent.Grown(GazeMargin);
    body.Gaze =
        station.Attach<Collider>(Shape::Box(gaze.Size(), gaze.Center()), Collider::Kind::Passable);
    body.Outline = ::Outline::OfStation(station);
    return body;
}

void StationBody::ShowIapLook(bool isShown) const {
    // Without a bought look the base model stays, whatever is asked for.
    if (IapModel) {
        IapModel->SetActive(isShown);
        BaseModel->SetActive(!isShown);
    }
}

void StationBody::Show(bool isShown, bool isBoughtOut) const {
    Model->SetActive(isShown);
    ShowIapLook(isBoughtOut);
    // A station that is shown but bought out stays visible and solid, and only the gaze passes it
    // by.
    Gaze->SetEnabled(isShown && !isBoughtOut);
}
