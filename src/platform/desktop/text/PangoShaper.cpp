/*
 * Turns text requests into shaped layouts, using the fonts of one folder, and keeps recent layouts
 * for reuse. Construction gathers the folder's .ttf files into a Fontconfig configuration and
 * builds from it the Pango context with which LayOut shapes each request it does not already hold.
 * Held layouts sit in a list ordered by last use, and a hash map finds them by request. The map's
 * keys refer to requests inside those layouts, so the two must change together.
 */
#include "platform/desktop/text/PangoShaper.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <filesystem>
#include <list>
#include <set>
#include <unordered_map>

#include "platform/desktop/text/ShapedText.h"

namespace lexmoor {
namespace {

namespace fs = std::filesystem;

Owned<FcConfig, FcConfigDestroy> PinFonts(const fs::path& folder) {
    std::error_code missing;
    // The set sorts the paths, so fonts are added in one order however the folder lists them. A
    // folder that cannot be opened yields no files and ends in the throw below.
    const std::set<fs::path> files(fs::directory_iterator(folder, missing), {});
    Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    int count = 0;
    for (const fs::path& file : files) {
        if (file.extension() != ".ttf") continue;
        count += FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()));
    }
    if (count == 0)
        throw std::runtime_error("no fonts in " + folder.string() + "; `make build` packages the resources");
    return config;
}

/// Nothing is hinted or rounded, so a layout in canvas units holds at every scale.
Owned<PangoContext, g_object_unref> MakeContext(FcConfig* fonts) {
    // Otherwise the font map first reads the system's configuration and fonts, which are never used, on a thread that
    // the game then waits for before its first frame.
    FcConfigSetCurrent(fonts);
    const Owned<PangoFontMap, g_object_unref> map(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), fonts);
    Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(map.get()));

    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_language(context.get(), pango_language_from_string("en"));
    return context;
}

using RequestRef = std::reference_wrapper<const TextRequest>;

// Colour, spans and the like are left to the equality test. Size 20 wrapped at 300 and size 30
// wrapped at 290 share a hash for the same text, which costs only a comparison.
struct RequestHash {
    size_t operator()(const TextRequest& request) const {
        return std::hash<Text>()(request.text) ^ std::hash<float>()(request.style.size + request.wrapWidth);
    }
};

}  // namespace

struct PangoShaper::State {
    using Layouts = std::list<std::shared_ptr<const ShapedText>>;

    Owned<PangoContext, g_object_unref> context;
    Layouts newestFirst;
    std::unordered_map<RequestRef, Layouts::iterator, RequestHash, std::equal_to<TextRequest>> byRequest;
};

PangoShaper::PangoShaper(const std::string& resourcesFolder) : state_(std::make_unique<State>()) {
    state_->context = MakeContext(PinFonts(fs::path(resourcesFolder) / "Fonts").get());
}

PangoShaper::~PangoShaper() = default;

std::shared_ptr<const TextLayout> PangoShaper::LayOut(const TextRequest& request) {
    auto& [context, layouts, byRequest] = *state_;
    if (const auto known = byRequest.find(request); known != byRequest.end()) {
        // Splicing relinks the node without invalidating its iterator, so the map needs no update.
        layouts.splice(layouts.begin(), layouts, known->second);
        return layouts.front();
    }
    auto layout = std::make_shared<ShapedText>(context.get(), request);
    if (layout->Request() != request) return layout;  // It holds a NaN, and could never be found or dropped.

    layouts.push_front(std::move(layout));
    // The key must be the layout's own request: the caller's may be gone after this call.
    byRequest.emplace(layouts.front()->Request(), layouts.begin());
    if (layouts.size() > kLayoutsKept) {
        // Erased before the pop, which may destroy the request that the key refers to.
        byRequest.erase(layouts.back()->Request());
        layouts.pop_back();
    }
    return layouts.front();
}

}  // namespace lexmoor
