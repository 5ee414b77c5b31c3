/*
 * Builds the home screen from back to front: a picture with its waterfall, a shade, glints, the
 * logo and the entrances to the modes. The last four go to the controller as panels to present,
 * and the entrances are also filed by slot, mostly hidden, for it to switch on. Motion hangs on
 * nodes being enabled, so showing a panel again replays it. EntranceBuilder lives only while the
 * entrances are built; their buttons call the HomeViewManager, and two small components keep the
 * names even in size and swap an open card for its locked twin.
 */
#include "data/GameData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Layouts.h"
#include "platform/Clock.h"
#include "scenes/LoadingScene.h"
#include "scenes/kit/Pieces.h"
#include "scenes/kit/Scenery.h"
#include "scenes/shell/ShellScreens.h"
#include "screens/home/HomeViewController.h"
#include "screens/home/HomeViewManager.h"
#include "shell/uikit/SequenceAnimations.h"

namespace lexmoor {
namespace {

using namespace entrance;

// From the panels that the controller places.
constexpr float kLogoY = 170;
constexpr kit::Spot kPlaySpot{{0, -110}, {660, 180}};
constexpr float kCardRowY = -385;

constexpr Vec2 kCardSize{244, 244};
constexpr float kCardGap = 20;
constexpr kit::Spot kCardIconSpot{{0, 36}, {144, 144}};
constexpr kit::Spot kCardNameSpot{{0, -68}, {212, 72}};
constexpr float kCardNameSize = 42;

/// How a mode's entrance looks.
struct Door {
    std::string_view icon;
    kit::Phrase name;
};

bool IsNight() { return GameData::Theme() == 0; }

// The picture

/// The loading screen shows the same lake at dawn, and dissolves into this one.
void AddDawn(Node& backdrop) {
    constexpr float kDissolveSeconds = 0.6f, kLogoSeconds = 0.2f;
    Image& dawn = kit::Landscape(backdrop, "loading");
    Image& logo = kit::Sprite(backdrop, "logo", {kLoadingLogoPosition});
    dawn.node().Add<TweenOnEnable>([&dawn, &logo](const Animator& animate) {
        // Only the longer fade is returned and watched. The logo's must be the shorter, 0.2
        // against 0.6 seconds, because its node is destroyed when the other ends.
        animate.FadeTo(logo, 0, kLogoSeconds);
        return animate.FadeTo(dawn, 0, kDissolveSeconds).OnComplete([&dawn, &logo] {
            logo.node().Destroy();
            dawn.node().Destroy();
        });
    });
}

void BuildPicture(MainScene& scene, HomeViewController& home) {
    const std::string picture = IsNight() ? "home_0" : "home_1";
    Node& backdrop = kit::Sheet(scene.root, "HomeBackground");
    backdrop.Add<Canvas>(layer::kBackground - 1);
    kit::Landscape(backdrop, picture);
    AddDawn(backdrop);
    home.BGCanvas = &backdrop;
    home.BgImageObj = &kit::Landscape(home.node(), picture).node().SetActive(false);

    // The stage is scaled with the picture, so one waterfall fits every screen.
    Node& stage = kit::Stage(home.node(), "Motion");
    // Every place in waterFall points to this one node, so switching one switches them all.
    home.waterFall.fill(&kit::FallingWater(stage, kit::kHomeWaterfall).SetActive(false));
    home.MaskObj = &kit::Spray(stage, kit::kHomeWaterfall).SetActive(false);
    if (IsNight()) {
        kit::Twinkles(stage, {220, 760}, 12);
    } else {
        kit::Birds(stage, Color::Hex(0x1a3c58, 0.75f), {640, 800});
    }
}

/// Quietens the forest behind the entrances.
Node& BuildShade(Node& screen) {
    Image& shade = kit::Sprite(screen, "fade", {}, skin::kShadow.WithAlpha(0));
    // Stretched over the lowest 40 percent of the screen with no margins, then turned upside down
    // so that the picture's fade runs the other way.
    shade.node().SetAnchors({0, 0}, {1, 0.4f}).SetOffsets({}, {}).SetRotation(180);
    return shade.node()
        .Add<TweenOnEnable>([&shade](const Animator& animate) { return animate.FadeTo(shade, skin::kShadow.a, 0.8f); })
        .node();
}

/// Glints on the water.
Node& BuildOrnament(Node& screen) {
    return screen.AddChild("Glints")
        .Add<ParticleSystem>(ParticleStyle{.picture = skin::Sprite("spark"),
                                           .colors = {kWhite.WithAlpha(0.85f)},
                                           .rate = 1.2f,
                                           .area = {130, 200},
                                           .life = {1.2f, 1.8f},
                                           .size = {18, 34},
                                           .spin = {-25, 25},
                                           .fadeIn = 0.5f,
                                           .fadeOut = 0.5f})
        .node();
}

/// Springs up each time its panel is shown.
Node& SpringsUp(Node& node, float delay) {
    node.Add<TweenOnEnable>([&node, delay](const Animator& animate) {
        // Scaled to zero before the delay runs, so a node that waits its turn is unseen, not lying
        // there at full size.
        return animate.ScaleTo(node.SetScale(0), 1, 0.4f).SetEase(Ease::OutBack).SetDelay(delay);
    });
    return node;
}

/// Seven tiles that land one after another, and then bob like things afloat.
Node& BuildLogo(Node& screen) {
    constexpr int kTiles = 7;
    constexpr float kPitch = 138, kStagger = 11, kTilt = 4, kBobSeconds = 2.2f;

    // The cliff stands higher on a tall screen.
    const float y = kLogoY + (engine().CanvasSize().y - Screen::kDesignSize.y) / 4;
    Node& logo = screen.AddChild("Logo");
    for (int index = 0; index < kTiles; ++index) {
        const float side = index % 2 == 0 ? 1 : -1;
        // The middle tile, 3, is at x = 0 and the others step 138 to each side. Even tiles sit 11
        // higher and odd ones 11 lower, with opposite tilts: tile 0 is at (-414, y + 11), tile 1
        // at (-276, y - 11).
        const Vec2 position{(index - kTiles / 2) * kPitch, y + side * kStagger};
        Node& berth = SpringsUp(kit::Box(logo, "Tile", {position}).SetRotation(side * kTilt), 0.05f * index);
        kit::Sprite(berth, "glow", {{0, -16}, {230, 250}}, skin::kShadow);
        // A node inside the berth, so that the bob can start from zero each time without
        // disturbing the berth's place, tilt and shadow.
        Node& tile = kit::Sprite(berth, Format("logo_{0}", index)).node();
        tile.Add<TweenOnEnable>([&tile, index](const Animator& animate) {
            return animate.MoveYTo(tile.SetPosition({}), 10, kBobSeconds)
                .SetEase(Ease::InOutSine)
                .SetDelay(0.3f * index)
                .SetLoops(kForever, LoopType::Yoyo);
        });
    }
    return logo;
}

// The entrances

/// Writes the day of the month on its node's label.
class DayOfMonth : public Component {
    void OnEnable() override {
        // Read only when the label is enabled, so a screen left open past midnight keeps the old
        // day until it is shown again.
        const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(platform().clock->Now()));
        node().Get<Label>()->SetText(Format(u"{0}", static_cast<unsigned>(today.day())));
    }
};

/// Gives the entrances' names one size: the largest at which the longest of them, in the language on show, fits its
/// card. A name alone shrunk beside its neighbours looks like a fault.
class EvenNames : public Component {
public:
    void Add(Label& name) { names_.emplace_back(&name); }

private:
    // Looks at the texts on every update, but measures again only when one has changed, as on a
    // change of language.
    void OnUpdate() override {
        std::vector<Text> texts;
        for (const Label* name : names_) texts.push_back(name->GetText());
        if (texts == measured_) return;
        measured_ = std::move(texts);

        float size = kCardNameSize;
        for (const Label* name : names_) {
            // Brings the measured width back to what it would be at 42, whatever size the name has
            // now, so that sizes can grow again as well as shrink. A name 265 wide at 42 on a 212
            // card gives 42 × 212 / 265 = 33.6; measured again at 33.6 it is 212 wide, and comes
            // back to 265.
            const float width = name->PreferredSize().x * kCardNameSize / name->FontSize();
            if (width > 0) size = std::min(size, kCardNameSize * name->node().Size().x / width);
        }
        for (Label* name : names_) name->SetFontSize(size);
    }

    std::vector<Handle<Label>> names_;
    std::vector<Text> measured_;
};

/// Hides another node for as long as its own is shown.
class StandsInFor : public Component {
public:
    explicit StandsInFor(Node& other) : other_(&other) {}

private:
    void OnEnable() override { other_->SetHidden(true); }
    void OnDisable() override {
        // The other node may already be gone when both are torn down.
        if (other_) other_->SetHidden(false);
    }

    Handle<Node> other_;
};

class EntranceBuilder {
public:
    EntranceBuilder(HomeViewController& home, HomeViewManager& buttons)
        : home_(home),
          buttons_(buttons),
          panel_(home.node().AddChild("Entrances")),
          row_(kit::Box(panel_, "Modes", {{0, kCardRowY}, {Screen::kDesignSize.x, kCardSize.y}})),
          names_(panel_.Add<EvenNames>()) {}

    Node& Build() {
        row_.Add<StackLayout>(Axis::Horizontal, kCardGap);
        AddClassic(kClassic, 0);
        AddClassic(kClassicAlone, 1);
        AddDaily();
        AddMode(kConnect, Mode::Connect, {"mode_connect", {"home_connect", u"Connect"}});
        AddMode(kCross, Mode::Cross, {"mode_cross", {"home_cross", u"Cross"}});
        AddMode(kScroll, Mode::Scroll, {"mode_scroll", {"home_scroll", u"Scroll"}});
        AddMode(kPuzzle, Mode::Puzzle, {"mode_puzzle", {"home_puzzle", u"Puzzle"}});
        AddMode(kTwist, Mode::Twist, {"mode_twist", {"home_twist", u"Twist"}});
        AddMode(kBible, Mode::Bible, {"mode_bible", {"home_bible", u"Bible"}});
        AddMode(kLink, Mode::Link, {"mode_link", {"home_link", u"Link"}});
        return panel_;
    }

private:
    void BindPlay(Button& button, Mode mode) {
        // Captures the manager, not the builder, which is a temporary and gone before a button can
        // be pressed.
        const auto play = [&buttons = buttons_, mode] { buttons.Play(mode); };
        button.Bind("HomeViewManager.Play", &buttons_, play, static_cast<int>(mode));
    }

    void BindDaily(Button& button) { button.Bind("HomeViewManager.Daily", &buttons_, &HomeViewManager::Daily); }

    // Both classic entrances share one spot, so showing the two together would stack them. The
    // index files the button and its level label at the same place in the manager's two arrays.
    void AddClassic(Slot slot, size_t index) {
        Node& holder = SpringsUp(kit::Box(panel_, "Classic", kPlaySpot), 0.1f).SetActive(false);
        kit::Sprite(holder, "glow", {{0, -24}, kPlaySpot.size * Vec2{1.35f, 1.6f}}, skin::kShadow);
        const kit::Pill pill = kit::PillButton(holder, {{}, kPlaySpot.size}, kit::PillColor::Green, UIAFX::play_click);
        BindPlay(pill.button.SetDisabledAlpha(1), Mode::Normal);
        home_.Enters[slot] = &holder;
        buttons_.playBtn[index] = &pill.button;
        buttons_.LevelText[index] = &pill.label;
    }

    Node& AddPlace() {
        Node& place = kit::Box(row_, "Entrance", {{}, kCardSize});
        kit::DropShadow(place);
        // The place is already in the row, so its index counts those before it: the first springs
        // up after 0.2 seconds, the third after 0.26.
        return SpringsUp(place, 0.2f + 0.03f * place.SiblingIndex());
    }

    Node& AddCard(Node& place, const Door& door, Color iconTint, Color nameColor) {
        Node& card = kit::Sprite(place, "entrance", {{}, kCardSize}).node();
        kit::Sprite(card, door.icon, kCardIconSpot, iconTint);
        names_.Add(kit::Say(kit::InkText(card, kCardNameSpot, kCardNameSize, nameColor), door.name));
        return card;
    }

    Button& AddOpenCard(Node& place, const Door& door) {
        return kit::MakeButton(AddCard(place, door, kWhite, skin::kInk), UIAFX::play_click);
    }

    Button& AddLockedCard(Node& openCard, const Door& door) {
        // Made beside the open card in the same place, and inactive before StandsInFor is added,
        // so the open card stays visible until the mask is switched on.
        Node& mask = AddCard(*openCard.Parent(), door, kWhite.WithAlpha(0.3f), skin::kSoftInk).SetActive(false);
        kit::Sprite(mask, "lock", {kCardIconSpot.position, {104, 104}}).node().SetName("Lock");
        mask.Add<StandsInFor>(openCard);
        return kit::MakeButton(mask);
    }

    void AddDaily() {
        const Door door{"mode_daily", {"home_daily", u"Daily"}};
        Button& open = AddOpenCard(AddPlace(), door);
        BindDaily(open);
        kit::InkText(open.node(), {kCardIconSpot.position - Vec2{0, 18}, {100, 84}}, 58)
            .SetWeight(FontWeight::Black)
            .node()
            .Add<DayOfMonth>();

        // Unlike a mode, the daily entrance files only its mask; its place is left active, and
        // both cards lead to the same handler.
        Button& locked = AddLockedCard(open.node(), door);
        BindDaily(locked);
        home_.Enters[kDailyLock] = &locked.node();
    }

    void AddMode(Slot slot, Mode mode, const Door& door) {
        Node& place = AddPlace().SetActive(false);
        Button& open = AddOpenCard(place, door);
        BindPlay(open, mode);
        home_.Enters[slot] = &place;

        // A slot with no lock over it gives kLocks.size() and ends here. Otherwise the position is
        // the lock's number, in enterLocks and for the handler alike, so the two arrays must keep
        // one order.
        const size_t lock = std::ranges::find(kLocks, slot, &Lock::over) - kLocks.begin();
        if (lock == kLocks.size()) return;
        const auto explain = [&buttons = buttons_, lock] { buttons.OnLockMaskClick(lock); };
        home_.enterLocks[lock] =
            &AddLockedCard(open.node(), door)
                 .Bind("HomeViewManager.OnLockMaskClick", &buttons_, explain, static_cast<int>(lock))
                 .node();
    }

    HomeViewController& home_;
    HomeViewManager& buttons_;
    // Declared before row_ and names_, which are built on it: members are initialised in this
    // order, whatever the constructor's list says.
    Node& panel_;
    Node& row_;
    EvenNames& names_;
};

}  // namespace

void BuildHomeScreen(MainScene& scene) {
    auto& home = scene.AddScreen<HomeViewController>(SceneType::Home);
    Node& screen = home.node();
    BuildPicture(scene, home);

    auto& panels = home.waitForPresentObjects;
    panels[HomeViewController::kShade] = &BuildShade(screen);
    panels[HomeViewController::kOrnament] = &BuildOrnament(screen);
    panels[HomeViewController::kLogo] = &BuildLogo(screen);
    panels[HomeViewController::kEntrances] = &EntranceBuilder(home, screen.Add<HomeViewManager>()).Build();
}

}  // namespace lexmoor
