#include "platform/desktop/text/PangoLayouts.h"

namespace lexmoor {
namespace {

constexpr const char* kFamilies = "Nunito,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans Thai,M PLUS 1";
/// A Japanese text takes its digits and punctuation from the Japanese font too.
constexpr const char* kJapaneseFamilies = "M PLUS 1,Nunito,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans Thai";
constexpr float kLeastSize = 1;
constexpr float kGreatestSize = 2000;
constexpr float kGreatestWrapWidth = 1e6;

/// A lone mark's unseen base must come from the mark's own font, or the two are shaped apart.
constexpr const char* kDevanagariFirst = "Noto Sans Devanagari,Nunito";
constexpr const char* kThaiFirst = "Noto Sans Thai,Nunito";
constexpr const char* kArabicFirst = "Noto Sans Arabic,Nunito";

bool IsJapanese(char16_t letter) { return letter >= 0x3000 && letter <= 0x9fff; }

bool Joins(char16_t letter) {
    const bool arabic = (letter >= 0x600 && letter <= 0x77f) || (letter >= 0xfb50 && letter <= 0xfefc);
    const bool devanagari = letter >= 0x900 && letter <= 0x97f;
    return arabic || devanagari;
}

/// Shaping treats it as a base, so a lone mark after it needs no dotted circle.
constexpr std::string_view kMarkBase = "\u00a0";

int ToPango(float length) { return static_cast<int>(std::lround(length * PANGO_SCALE)); }
int FontSize(float size) { return ToPango(size > kLeastSize ? std::min(size, kGreatestSize) : kLeastSize); }

const char* FamiliesFor(TextView text) {
    if (OpensOnMark(text)) {
        const char16_t mark = text.front();
        if (mark >= 0x900 && mark <= 0x97f) return kDevanagariFirst;
        if (mark >= 0xe00 && mark <= 0xe7f) return kThaiFirst;
        if (mark >= 0x600 && mark <= 0x77f) return kArabicFirst;
    }
    return std::ranges::any_of(text, IsJapanese) ? kJapaneseFamilies : kFamilies;
}

void SetFont(PangoLayout* layout, const TextRequest& request) {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family_static(font.get(), FamiliesFor(request.text));
    pango_font_description_set_weight(
        font.get(), request.style.weight == FontWeight::Black ? PANGO_WEIGHT_HEAVY : PANGO_WEIGHT_ULTRABOLD);
    pango_font_description_set_absolute_size(font.get(), FontSize(request.style.size));
    pango_layout_set_font_description(layout, font.get());
}

void AddSpan(PangoAttrList* attributes, TextView text, const TextSpan& span, int number) {
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = ByteOffset(text, span.begin);
        attribute->end_index = ByteOffset(text, span.end);
        pango_attr_list_change(attributes, attribute);
    };
    if (span.size) add(pango_attr_size_new_absolute(FontSize(*span.size)));
    if (span.heavy) add(pango_attr_weight_new(PANGO_WEIGHT_HEAVY));
    // We colour and slant the runs ourselves. This only cuts them, which a colour does without breaking a join.
    add(pango_attr_foreground_new(number, 0, 0));
}

void SetAttributes(PangoLayout* layout, const TextRequest& request) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    // A lone letter among blanks has no join to break.
    if (std::ranges::count_if(request.text, Joins) < 2) {
        // The game finds, colours and moves single letters, so "fi" must stay two.
        pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("liga=0"));
        if (const int spacing = ToPango(request.style.letterSpacing)) {
            pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(spacing));
        }
    }
    int number = 0;
    for (const TextSpan& span : request.spans) {
        if (span.begin < span.end) AddSpan(attributes.get(), request.text, span, ++number);
    }
    pango_layout_set_attributes(layout, attributes.get());
}

}  // namespace

Owned<PangoLayout, g_object_unref> MakePangoLayout(PangoContext* context, const TextRequest& request) {
    Owned<PangoLayout, g_object_unref> layout(pango_layout_new(context));
    const std::string text = (OpensOnMark(request.text) ? std::string(kMarkBase) : "") + ToUtf8(request.text);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    SetFont(layout.get(), request);
    SetAttributes(layout.get(), request);
    if (request.wrapWidth > 0) {
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
        pango_layout_set_width(layout.get(), ToPango(std::min(request.wrapWidth, kGreatestWrapWidth)));
    }
    return layout;
}

bool OpensOnMark(TextView text) { return !text.empty() && g_unichar_ismark(text.front()); }

int ByteOffset(TextView text, int index) {
    if (index <= 0) return 0;
    return (OpensOnMark(text) ? kMarkBase.size() : 0) + ToUtf8(text.substr(0, index)).size();
}

}  // namespace lexmoor
