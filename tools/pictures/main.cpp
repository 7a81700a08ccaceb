// Renders models and templates to PNG offscreen: one picture per subject, or a contact sheet of many.
//
//   build/pictures --out sheet.png --cell 256 Model/Dino/raptor Prefab/Character/dino_350 ...
//   build/pictures --out head.png --size 128 --yaw 20 --pitch 5 --zoom 1.6 --focus 0.7 Model/Dino/rex
//   build/pictures --out logo.png --text "VARROLIN" --font /path/font.ttc --font-size 48
//   build/pictures --out seaside.png --width 540 --height 960 --camera RunCamera --frames 240 Prefab/Theme/SeaSide/view
//
// The camera looks at the subject's bounds from the front-left (yaw, degrees about y; pitch above the
// horizon) and frames the whole subject; --zoom > 1 comes closer, --focus 0..1 aims higher on it. With
// --camera, the subject is a whole view (an island stretch, the hub) that brings its own camera, sky and lights:
// the picture is taken through the camera object of that name inside it, and the default lights stand aside.
#include <SDL.h>
#include <SDL_ttf.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Model.h"
#include "engine/assets/RegisterAssetsComponents.h"
#include "engine/assets/RenderBinding.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/World.h"
#include "hub/RegisterHubComponents.h"

using namespace Engine;

namespace {

struct View {
    float yaw = -35, pitch = 12, zoom = 1, focus = 0.5f;
    int frames = 20;     ///< frames of animation before the picture, so idle poses settle
    std::string camera;  ///< a camera object inside the subject to look through; empty: frame the subject
    bool stats = false;  ///< print what the picture cost to draw
};

bool SubjectBounds(GameObject& root, Vector3& min, Vector3& max) {
    std::vector<MeshRenderer*> renderers;
    root.GetComponentsInChildren(renderers);
    bool any = false;
    for (MeshRenderer* r : renderers) {
        if (!r->mesh()) continue;
        const Bounds b = r->WorldBounds();
        min = any ? glm::min(min, b.min()) : b.min();
        max = any ? glm::max(max, b.max()) : b.max();
        any = true;
    }
    return any;
}

TexturePtr Shoot(World& world, FrameLoop& loop, Renderer& renderer, const std::string& subject, const View& view,
                 int width, int height) {
    GameObject* object = nullptr;
    if (subject.rfind("Model/", 0) == 0) {
        object = &world.CreateObject("Subject");
        if (!BuildModel(subject, *object)) return nullptr;
    } else {
        object = Instantiate(subject);
        if (!object) return nullptr;
    }
    Input::FrameInput input;
    input.screenSize = {float(width), float(height)};
    for (int i = 0; i < view.frames; ++i) loop.RunFrame(1.0f / 60, 0, input, false);

    if (!view.camera.empty()) {
        GameObject* own = object->FindDeep(view.camera);
        if (!own || !own->GetComponent<Camera>()) {
            Log::Error("{}: no camera object named {}", subject, view.camera);
            world.Destroy(object);
            return nullptr;
        }
        loop.RunFrame(1.0f / 60, 0, input, true);
        TexturePtr picture = renderer.Capture();
        if (view.stats)
            std::printf("%s: %d draw calls, %d triangles, %d particles\n", subject.c_str(), renderer.stats().drawCalls,
                        renderer.stats().triangles, renderer.stats().particles);
        world.Destroy(object);
        loop.RunFrame(1.0f / 60, 0, input, false);
        return picture;
    }

    Vector3 lo, hi;
    if (!SubjectBounds(*object, lo, hi)) {
        Log::Error("{}: nothing to draw", subject);
        world.Destroy(object);
        return nullptr;
    }
    const Vector3 centre = {(lo.x + hi.x) / 2, lo.y + (hi.y - lo.y) * view.focus, (lo.z + hi.z) / 2};
    const float radius = glm::length(hi - lo) / 2;
    GameObject& cam = world.CreateObject("PictureCamera");
    Camera& camera = cam.AddComponent<Camera>();
    camera.fieldOfView = 30;
    const float distance = radius / std::sin(glm::radians(15.0f)) / view.zoom;
    camera.nearClipPlane = std::max(0.1f, distance - radius * 2);
    camera.farClipPlane = distance + radius * 4;
    const float yaw = glm::radians(view.yaw), pitch = glm::radians(view.pitch);
    // A runner faces +x: the default view is from its front-left, a little above.
    const Vector3 dir{std::cos(pitch) * std::cos(yaw), std::sin(pitch), std::cos(pitch) * std::sin(yaw)};
    cam.transform().SetPosition(centre + dir * distance);
    cam.transform().LookAt(centre);
    loop.RunFrame(1.0f / 60, 0, input, true);
    TexturePtr picture = renderer.Capture();
    world.Destroy(&cam);
    world.Destroy(object);
    loop.RunFrame(1.0f / 60, 0, input, false);
    return picture;
}

/// Writes a line of text as white on clear, as wide as it runs: logo lettering, share pictures.
int WriteText(const std::string& text, const std::string& font, int points, const std::string& out) {
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "%s\n", TTF_GetError());
        return 1;
    }
    TTF_Font* face = TTF_OpenFont(font.c_str(), points);
    if (!face) {
        std::fprintf(stderr, "%s: %s\n", font.c_str(), TTF_GetError());
        return 1;
    }
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    int status = 1;
    if (rgba) {
        Texture picture(rgba->w, rgba->h);
        for (int y = 0; y < rgba->h; ++y)  // both run top row first
            picture.SetPixels(0, y, rgba->w, 1,
                              static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch);
        status = picture.SavePng(out) ? 0 : 1;
    } else {
        std::fprintf(stderr, "%s\n", TTF_GetError());
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(drawn);
    TTF_CloseFont(face);
    TTF_Quit();
    return status;
}

}  // namespace

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape): a tool may stop on one
    CLI::App app{"Renders models and templates to PNG"};
    std::string assets = VARROLIN_SOURCE_ASSETS, out = "pictures.png";
    int size = 256, width = 0, height = 0, columns = 8;
    View view;
    bool transparent = false;
    std::vector<std::string> subjects;
    std::string text, font;
    int fontSize = 48;
    app.add_option("--assets", assets, "The assets folder");
    app.add_option("--out", out, "The PNG to write");
    app.add_option("--size,--cell", size, "Pixels of one picture (square)");
    app.add_option("--width", width, "Picture width in pixels (default: --size)");
    app.add_option("--height", height, "Picture height in pixels (default: --size)");
    app.add_option("--camera", view.camera, "Look through this camera object inside the subject");
    app.add_option("--columns", columns, "Pictures a row on a contact sheet");
    app.add_option("--yaw", view.yaw, "Degrees about the vertical from the subject's front");
    app.add_option("--pitch", view.pitch, "Degrees above the horizon");
    app.add_option("--zoom", view.zoom, "Above 1 comes closer");
    app.add_option("--focus", view.focus, "0 aims at the feet, 1 at the top");
    app.add_option("--frames", view.frames, "Frames of animation before the picture");
    app.add_flag("--stats", view.stats, "Print the draw calls and triangles of each picture (with --camera)");
    app.add_flag("--transparent", transparent, "A clear background (for icons)");
    app.add_option("--text", text, "Write this UTF-8 text as a picture instead of rendering subjects");
    app.add_option("--font", font, "The font file for --text");
    app.add_option("--font-size", fontSize, "Points for --text");
    app.add_option("subjects", subjects, "Model/... or Prefab/... resource paths");
    CLI11_PARSE(app, argc, argv);
    if (!text.empty()) return WriteText(text, font, fontSize, out);
    if (subjects.empty()) {
        std::fprintf(stderr, "Nothing to render: give subjects or --text\n");
        return 1;
    }

    if (width <= 0) width = size;
    if (height <= 0) height = size;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Resources::SetRoot(assets);
    auto created = GraphicsDevice::Create(width, height, false, "pictures");
    if (!created.device) {
        std::fprintf(stderr, "%s\n", created.error.c_str());
        return 1;
    }
    RegisterRenderComponents(ComponentRegistry::Global());
    RegisterAssetsComponents(ComponentRegistry::Global());
    RegisterAnimationComponents(ComponentRegistry::Global());
    // The hub's islands carry their colliders and tap tags; a picture only draws them.
    RegisterPhysicsComponents(ComponentRegistry::Global());
    CustomGame::RegisterHubComponents(ComponentRegistry::Global());
    InstallRenderBinding();

    World world;
    FrameLoop loop(world);
    RenderWorld renderWorld;
    Renderer renderer(renderWorld);
    AnimationSystem animation;
    loop.AddSystem(FramePhase::Animate, animation);
    loop.AddSystem(FramePhase::Animate, renderWorld);
    loop.AddSystem(FramePhase::Draw, renderer);
    renderer.SetViewport({0, 0, float(width), float(height)});

    GameObject& sun = world.CreateObject("Sun");
    sun.AddComponent<Light>();
    sun.transform().SetEulerAngles({45, -70, 0});  // from above the camera's left shoulder
    GameObject& fill = world.CreateObject("Fill");
    Light& ambient = fill.AddComponent<Light>();
    ambient.type = LightType::Ambient;
    ambient.color = Light::kDefaultFillColor;
    GameObject& sky = world.CreateObject("Sky");
    RenderSettings& settings = sky.AddComponent<RenderSettings>();
    settings.fog = false;
    settings.skyTop = {0.86f, 0.90f, 0.95f, 1};
    settings.skyHorizon = {0.97f, 0.95f, 0.90f, 1};
    settings.skyBottom = {0.97f, 0.95f, 0.90f, 1};
    if (transparent) settings.skyTop = settings.skyHorizon;  // one backdrop colour, cleared below
    if (!view.camera.empty()) {                              // the subject brings its own sky and lights
        sun.SetActive(false);
        fill.SetActive(false);
        sky.SetActive(false);
    }

    const int n = int(subjects.size());
    const int cols = n == 1 ? 1 : std::min(columns, n);
    const int rows = (n + cols - 1) / cols;
    Texture sheet(cols * width, rows * height, {1, 1, 1, transparent ? 0.0f : 1.0f});
    int failures = 0;
    for (int i = 0; i < n; ++i) {
        TexturePtr shot = Shoot(world, loop, renderer, subjects[std::size_t(i)], view, width, height);
        if (!shot) {
            ++failures;
            continue;
        }
        if (transparent)  // the backdrop's colour becomes clear
            for (int y = 0; y < shot->height(); ++y)
                for (int x = 0; x < shot->width(); ++x) {
                    const Color c = shot->GetPixel(x, y);
                    if (std::abs(c.r - settings.skyHorizon.r) + std::abs(c.g - settings.skyHorizon.g) +
                            std::abs(c.b - settings.skyHorizon.b) <
                        0.06f)
                        shot->SetPixel(x, y, {0, 0, 0, 0});
                }
        sheet.SetPixels((i % cols) * width, (i / cols) * height, shot->width(), shot->height(), shot->data());
        std::printf("%d: %s\n", i, subjects[std::size_t(i)].c_str());
    }
    if (!sheet.SavePng(out)) {
        std::fprintf(stderr, "Cannot write %s\n", out.c_str());
        return 1;
    }
    return failures == 0 && Log::ErrorCount() == 0 ? 0 : 1;
}
