/*
 * Builds the background pictures and the ambient motion over them: water, spray, clouds, birds,
 * petals and lights. Stage makes a node in the picture's own units and scales it to cover the
 * screen, so whatever is added beneath it can use fixed picture coordinates on any screen. At
 * turns such a point, measured down from the top left, into a Spot. The moving pieces are particle
 * systems or sprites with a small component, each under a node marked as ambient, and Strewn gives
 * them variety that is the same on every run.
 */
#include "scenes/kit/Scenery.h"

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "scenes/kit/Pieces.h"
#include "shell/BackgroundControl.h"
#include "shell/decor/Decorations.h"

namespace lexmoor::kit {
namespace {

constexpr Vec2 kPictureSize{1440, 2340};
constexpr float kDown = -90, kUp = 90;

// The interface counts y upwards, so y changes sign: the point {720, 900} becomes {720, -900} from
// the top left corner. Without a size, Sprite falls back on the picture's own.
Spot At(Vec2 point, Vec2 size = {}) { return {{point.x, -point.y}, size, anchor::kTopLeft}; }

/// Fractions that look strewn but never bunch: the multiples of an irrational number.
float Strewn(int index, float step = 0.618034f) { return std::fmod(0.3f + index * step, 1.f); }

}  // namespace

Node& Stage(Node& parent, std::string name) {
    const Vec2 screen = engine().CanvasSize();
    // The larger ratio covers the screen and lets the other dimension run over. A canvas of 1080
    // by 2400 gives 0.75 and about 1.026; at 1.026 the picture is some 1477 wide and is cropped at
    // the sides. The canvas is measured only here, when the stage is built.
    const float cover = std::max(screen.x / kPictureSize.x, screen.y / kPictureSize.y);
    return Box(parent, std::move(name), {{}, kPictureSize}).SetScale(cover);
}

Image& Landscape(Node& parent, std::string_view name) {
    return Stage(parent, std::string(name)).Add<Image>(BackgroundControl::StillPicture(name));
}

Node& FallingWater(Node& stage, const Rect& fall) {
    constexpr float kSpeed = 260, kStreakWidth = 12, kBirthBand = 60;
    // The time from the lower edge of the birth band to the foot of the fall at full speed.
    // kHomeWaterfall is 488 high, which gives 428 / 260, about 1.65 seconds. A fall has to be
    // higher than 60, or the lifetime is not positive, and wider than 24, or there is no width to
    // be born in.
    const float seconds = (fall.Height() - kBirthBand) / kSpeed;

    Node& water = Box(stage, "Water", At(fall.Centre(), fall.Size())).SetAmbient(true);
    // Cuts off the streaks that gravity carries beyond the fall before their life ends.
    water.Add<Mask>();
    // Set half the band below the top edge, so that streaks are born within the uppermost 60 of
    // the fall.
    Box(water, "Streaks", {{0, -kBirthBand / 2}, {}, anchor::kTop})
        .Add<ParticleSystem>(
            ParticleStyle{.picture = skin::Sprite("scenery_streak"),
                          .colors = {kWhite.WithAlpha(0.7f), kWhite.WithAlpha(0.5f), Color::Hex(0x58b4e0, 0.3f)},
                          .rate = 22,
                          .area = {fall.Width() - 2 * kStreakWidth, kBirthBand},
                          .life = {seconds * 0.85f, seconds},
                          .size = {kStreakWidth * 0.7f, kStreakWidth * 1.2f},
                          .speed = {kSpeed * 0.7f, kSpeed},
                          .direction = {kDown},
                          .gravity = {0, -60},
                          .fadeIn = 0.2f,
                          .fadeOut = 0.2f});
    return water;
}

Node& Spray(Node& stage, const Rect& fall) {
    // With y running down, max.y is the foot of the fall. Three puffs a second that live for 2
    // seconds make about six at a time.
    return Box(stage, "Spray", At({fall.Centre().x, fall.max.y}))
        .SetAmbient(true)
        .Add<ParticleSystem>(ParticleStyle{.picture = skin::Sprite("scenery_mist"),
                                           .colors = {kWhite.WithAlpha(0.3f)},
                                           .rate = 3,
                                           .area = {fall.Width(), 20},
                                           .life = {2},
                                           .size = {180, 220},
                                           .speed = {20},
                                           .direction = {kUp - 30, kUp + 30},
                                           .endScale = 1.7f,
                                           .fadeIn = 0.3f,
                                           .fadeOut = 0.6f})
        .node();
}

Node& Waterfall(Node& stage, const Rect& fall) {
    Node& waterfall = Sheet(stage, "Waterfall");
    FallingWater(waterfall, fall);
    // Added after the water, so it lies over it, and beside the masked node rather than in it, so
    // the mist can spread past the fall's edges.
    Spray(waterfall, fall);
    return waterfall;
}

Node& Clouds(Node& stage, const Drift& drift) {
    Node& sky = Sheet(stage, "Clouds").SetAmbient(true);
    for (int index = 0; index < drift.count; ++index) {
        // Each cloud has the middle of its own share of the band: two clouds lie at a quarter and
        // three quarters of it. A count of 0 skips the loop, so nothing is divided by it.
        const float y = Lerp(drift.band.top, drift.band.bottom, (index + 0.5f) / drift.count);
        Node& cloud = Sprite(sky, drift.sprite, At({0, y}), drift.tint).node();
        cloud.SetSize(cloud.Size() * drift.scale);
        // They set out together, and only their speeds part them.
        cloud.Add<DynamicCloud>(drift.speed * (0.7f + Strewn(index)));
    }
    return sky;
}

Node& Birds(Node& stage, Color tint, Band band) {
    constexpr float kCrossingSeconds = 14, kRunUp = 140;
    // A flock crosses the picture and the run-up on both sides within its life: 1720 / 14, about
    // 123 a second. The run-up of 140 exceeds half the birth area, 100, plus half the largest
    // bird, 32, so birds are born out of the picture.
    const float speed = (kPictureSize.x + 2 * kRunUp) / kCrossingSeconds;

    auto& birds = Sheet(stage, "Birds").SetAmbient(true).Add<DynamicBirdController>();
    for (const bool rightwards : {true, false}) {
        const Vec2 start = rightwards ? Vec2{-kRunUp, Lerp(band.top, band.bottom, 0.7f)}
                                      : Vec2{kPictureSize.x + kRunUp, Lerp(band.top, band.bottom, 0.4f)};
        // Up is 90, so 2 and 178 both climb slightly, one to the right and one to the left.
        const float heading = rightwards ? 2 : 178;
        // These systems do not play when enabled. They are handed to the controller's `crowd`, and
        // something has to start each burst.
        birds.crowd.emplace_back(&Box(birds.node(), "Flock", At(start))
                                      .Add<ParticleSystem>(ParticleStyle{.picture = skin::Sprite("scenery_bird"),
                                                                         .colors = {tint},
                                                                         .burst = 5,
                                                                         .area = {200, 130},
                                                                         .life = {kCrossingSeconds},
                                                                         .size = {38, 64},
                                                                         .speed = {speed * 0.95f, speed * 1.1f},
                                                                         .direction = {heading - 1, heading + 1},
                                                                         .angle = {-10, 10},
                                                                         .fadeOut = 0.1f,
                                                                         .playOnEnable = false}));
    }
    return birds.node();
}

Node& Petals(Node& stage, Color tint) {
    // Petals are born between 800 and 1000 down the picture and lean to the left as they fall. The
    // fastest and longest lived travel 80 * 18 = 1440, which from 900 is just the picture's height
    // of 2340. At one a second, about 16 are in the air.
    return Box(stage, "Petals", At({kPictureSize.x / 2, 900}))
        .SetAmbient(true)
        .Add<ParticleSystem>(ParticleStyle{.picture = skin::Sprite("scenery_petal"),
                                           .colors = {tint},
                                           .rate = 1,
                                           .area = {kPictureSize.x, 200},
                                           .life = {14, 18},
                                           .size = {22, 32},
                                           .speed = {60, 80},
                                           .direction = {kDown - 22, kDown + 8},
                                           .angle = {0, 360},
                                           .spin = {-70, 70},
                                           .fadeIn = 0.08f,
                                           .fadeOut = 0.15f})
        .node();
}

Node& Twinkles(Node& stage, Band band, int count) {
    constexpr float kMargin = 200;
    constexpr Vec2 kSparkSize{30, 30};

    Node& lights = Sheet(stage, "Twinkles").SetAmbient(true);
    for (int index = 0; index < count; ++index) {
        // Even steps across and strewn heights: four lights stand at 330, 590, 850 and 1110, so no
        // two share a column.
        const Vec2 place{Lerp(kMargin, kPictureSize.x - kMargin, (index + 0.5f) / count),
                         Lerp(band.top, band.bottom, Strewn(index))};
        auto& light = Sprite(lights, "spark", At(place, kSparkSize), kWhite.WithAlpha(0)).node().Add<TwinkleLight>();
        // Delay and darkness take steps other than the one for height, so the lights neither blink
        // together nor follow a pattern that matches their places.
        light.startDelay = 3 * Strewn(index, 0.414214f);
        light.darkDuration = 0.5f + 2 * Strewn(index, 0.732051f);
        light.lightDuration = 0.4f;
        light.targetAlpha = 0.9f;
    }
    return lights;
}

}  // namespace lexmoor::kit
