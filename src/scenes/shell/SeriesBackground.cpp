/*
 * Registers templates for the backgrounds that have moving scenery, and builds the canvas that
 * shows the background picture. Each template's path is BackgroundControl's folder followed by a
 * short name, so the names here must match those the control asks for. The canvas starts inactive,
 * and the scene manager receives both it and its CanvasGroup.
 */
#include "scenes/kit/Pieces.h"
#include "scenes/kit/Scenery.h"
#include "scenes/shell/ShellScreens.h"
#include "shell/ApplicationSceneManager.h"
#include "shell/BackgroundControl.h"

namespace lexmoor {
namespace {

// The type_identity_t keeps the argument types deduced from the function alone, so that brace
// lists such as {650, 950} convert to its parameters. The lambda copies the arguments because it
// runs after this call has returned.
template <class... Args>
void Enliven(const char* background, Node& (*add)(Node&, Args...), std::type_identity_t<Args>... args) {
    std::string path(BackgroundControl::kTemplateFolder);
    path.append(background);
    engine().RegisterTemplate(path, [=](Node& stage) { add(stage.Stretch(), args...); });
}

void RegisterMovingBackgrounds() {
    using namespace kit;
    Enliven("CLOUD", Clouds, {.count = 3, .tint = Color::Hex(0xd5bcf0, 0.5f), .band = {950, 1350}});
    Enliven("FIELD", Clouds, {.tint = kWhite.WithAlpha(0.8f), .band = {550, 1000}, .speed = -0.01f});
    Enliven("FOG", Clouds, {"scenery_mist", 3, 3, Color::Hex(0xe4eee6, 0.35f), {1200, 1900}, 0.015f});
    Enliven("CLIFF", Birds, kWhite.WithAlpha(0.9f), {650, 950});
    Enliven("SHORE", Birds, Color::Hex(0x1a3c58, 0.9f), {850, 1100});
    Enliven("PETAL", Petals, Color::Hex(0xffc2d6, 0.9f));
    Enliven("FALL", Petals, Color::Hex(0xf2862a, 0.9f));
    Enliven("CHILL", Twinkles, {250, 650}, 8);
    Enliven("LUSH", Waterfall, {{625, 972}, {815, 1600}});
}

}  // namespace

void BuildSeriesBackground(MainScene& scene) {
    RegisterMovingBackgrounds();

    // The control lies above its canvas, so that it is awake before the canvas is first shown.
    Node& holder = kit::Sheet(scene.root, "Background");
    Node& canvas = kit::Sheet(holder, "BackgroundCanvas").SetActive(false);
    canvas.Add<Canvas>(layer::kBackground);
    holder.Add<BackgroundControl>().backgroundImage = &kit::Stage(canvas, "Picture").Add<Image>();
    scene.manager.BackgroundCanvas = &canvas;
    scene.manager.backgroundCanvasGroup = &canvas.Add<CanvasGroup>(0.f);
}

}  // namespace lexmoor
