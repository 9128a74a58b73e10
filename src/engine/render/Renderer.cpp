/*
 * Draws a frame: every live camera in turn, then the interface on top. `Passes` holds the GL state
 * and does the work, while `Renderer` passes calls on to it. Cameras draw into the shared screen
 * target or into the target of their own texture, and the finished picture is the screen, or a
 * graded copy of it. `Draw` leaves that picture bound, and `Present` and `ReadFrame` rely on this,
 * so they must come after it.
 */
#include "engine/render/Renderer.h"

#include "engine/render/gl/EffectPass.h"
#include "engine/render/gl/GroundPass.h"
#include "engine/render/gl/InterfacePass.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/ui/Screen.h"

namespace {

// No shadow of anything on the surface reaches further down than this.
constexpr float DeepestShadow = -12;

// Rebuilds the target only when its size or sample count has changed, so an ordinary frame
// allocates nothing here.
void Fit(std::optional<gl::Target>& target, Int2 size, int samples) {
    if (!target || target->Size() != size || target->Samples() != samples) {
        target.emplace(size, samples);
    }
}

}  // namespace

class Renderer::Passes {
public:
    FrameStats Draw() {
        _device.BeginFrame();
        _glyphs.BeginFrame();
        _ground.BeginFrame();
        _textures.Sweep();
        // `DrawCameras` ends with both of these off, so they are turned on again each frame.
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        _interface.Gather();
        _ground.Prepare(_device);
        DrawCameras();
        _interface.Draw();
        return _device.Stats;
    }

    // Needs a `Draw` first: until then `_finished` is null.
    const gl::Target& Frame() const { return *_finished; }

private:
    gl::Target& TargetOf(const std::shared_ptr<const RenderTexture>& texture) {
        return _textures.Of(texture, [&] {
            return std::make_unique<gl::Target>(texture->Size,
                                                Quality::Get().Current().SamplesPerPixel);
        });
    }

    // Leaves the finished picture bound, ready for the interface.
    void DrawCameras() {
        Fit(_screen, ui::Screen::Get().Pixels(), Quality::Get().Current().SamplesPerPixel);
        std::vector<Camera*> cameras = Camera::Live();
        // Cameras of equal `Order` keep their order in the live list, so which one lies on top
        // does not flicker.
        std::stable_sort(cameras.begin(), cameras.end(),
                         [](const Camera* a, const Camera* b) { return a->Order < b->Order; });
        // The screen's colour is cleared once, before any camera, as most kinds of backdrop keep
        // what earlier cameras drew.
        _screen->Begin();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        std::optional<Camera::Grading> grade;
        for (const Camera* camera : cameras) {
            const gl::Target& target = camera->Target ? TargetOf(camera->Target) : *_screen;
            DrawCamera(*camera, target);
            if (camera->Target) {
                // Done at once, so that a window or interface drawn later can read the picture.
                target.Resolve();
            } else if (camera->Grade) {
                // The grade covers the whole screen, so the last camera on the screen that has one
                // decides.
                grade = camera->Grade;
            }
        }
        // The last camera may have drawn to a texture, so the screen is bound again before it is
        // resolved.
        _screen->Begin();
        _screen->Resolve();
        _finished = &*_screen;
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        if (grade) {
            Grade(*grade);
        }
    }

    void DrawCamera(const Camera& camera, const gl::Target& target) {
        gl::View view = gl::View::Of(camera, target.Size());
        const int shadowSize = Quality::Get().Current().ShadowMapSize;
        // Skips the shadow map when the quality has none, when the view leaves out the world, or
        // when the eye is below -12, where no surface shadow reaches.
        if (shadowSize > 0 && view.ShowsWorld && view.Eye().y > DeepestShadow) {
            if (!_shadows || _shadows->Size() != shadowSize) {
                _shadows.emplace(shadowSize);
            }
            _shadows->Draw(_device, _viewBuffer, view);
        }
        // Comes after the shadow pass, which is handed the same buffer, so that what follows draws
        // with the camera's own view.
        _viewBuffer.Load(view);
        target.Begin();
        glClearColor(0, 0, 0, 0);
        const bool clearsColor = camera.Behind == Camera::Backdrop::Transparent;
        // Each camera starts with fresh depth, so it draws over earlier ones whatever their
        // distances. Colour goes only for a transparent backdrop.
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT |
                (clearsColor ? GL_COLOR_BUFFER_BIT : 0));

        // A camera never sees into its own picture while it draws it, nor into one never drawn.
        const gl::MeshPass meshes(
            _device, view, [&](const std::shared_ptr<const RenderTexture>& texture) {
                const gl::Target* drawn = _textures.Find(texture);
                return texture == camera.Target || !drawn ? nullptr : &drawn->Result();
            });
        // Whichever is more likely to hide the other goes first.
        const bool isUnderground = view.Eye().y < 0;
        if (isUnderground) {
            _ground.Draw(_device, view);
        }
        meshes.DrawSolids();
        _effects.DrawCrumbs(_device, view);
        if (!isUnderground) {
            _ground.Draw(_device, view);
        }
        // The sky waits for the solid things, so that it need only fill the gaps they leave.
        if (view.ShowsWorld) {
            DrawSky(view);
        }
        meshes.DrawSeenThrough();
        meshes.DrawOutlines();
        // Blended things mix with the colour already there, so they come last.
        _effects.DrawBlended(_device, view);
    }

    void DrawSky(const gl::View& view) {
        const gl::Program& sky = _device.Use("sky");
        // Moving the world by the eye's position cancels the camera's own place, so the inverse
        // gives directions from the eye.
        sky.Set("uToWorld",
                glm::inverse(view.Values.ViewProjection * Compose(view.Eye(), Quat(1, 0, 0, 0))));
        sky.Set("uColorTop", view.Air.ColorTop);
        sky.Set("uColorMiddle", view.Air.ColorMiddle);
        sky.Set("uSunColor", view.Air.SunColor);
        _device.DrawEverywhere();
    }

    void Grade(Camera::Grading grading) {
        // A picture cannot be read and written at once, so the grade goes into a second target.
        // One sample is enough, as the screen is already resolved. It stays bound, so the
        // interface is drawn ungraded on top.
        Fit(_graded, _screen->Size(), 1);
        _finished = &*_graded;
        _graded->Begin();
        _screen->Result().Bind(gl::Slot::Main);
        const gl::Program& grade = _device.Use("grade");
        grade.Set("uBrightness", grading.Brightness / 100.0f);
        grade.Set("uContrast", grading.Contrast / 100.0f);
        _device.DrawEverywhere();
    }

    // Members are built in this order and destroyed in reverse. `_device` and `_glyphs` must stay
    // above the passes that are given them.
    gl::Device _device;
    gl::ViewBuffer _viewBuffer;
    gl::GlyphAtlas _glyphs;
    gl::GroundPass _ground;
    gl::EffectPass _effects{_glyphs};
    gl::InterfacePass _interface{
        _device, _glyphs,
        [this](const auto& texture) -> const gl::Texture& { return TargetOf(texture).Result(); }};
    gl::Mirror<RenderTexture, gl::Target> _textures;
    std::optional<gl::ShadowMap> _shadows;
    std::optional<gl::Target> _screen;
    std::optional<gl::Target> _graded;
    const gl::Target* _finished = nullptr;
};

Renderer::Renderer() : _passes(std::make_unique<Passes>()) {}

// Defaulted here, where `Passes` is a complete type that `unique_ptr` can delete.
Renderer::~Renderer() = default;

FrameStats Renderer::Draw() {
    return _passes->Draw();
}

void Renderer::Finish() const {
    glFinish();
}

void Renderer::Present() const {
    const Int2 size = _passes->Frame().Size();
    // Framebuffer 0 is the window. Only the drawing side is bound anew, so the copy reads from the
    // picture that `Draw` left bound, and `ReadFrame` still can afterwards.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Picture Renderer::ReadFrame() const {
    Picture picture(_passes->Frame().Size());
    // GL returns the bottom row first, as `Picture` stores it, so nothing is turned over.
    glReadPixels(0, 0, picture.Size.x, picture.Size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Pixels.data());
    return picture;
}
