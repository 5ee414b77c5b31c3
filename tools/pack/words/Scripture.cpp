/*
 * Unpacks a compressed Bible text module into a flat list of verses and repairs words that its
 * markup cut in two. ReadScripture goes through both testaments, inflating their blocks and
 * cutting out one record at a time, and PlainVerse strips each record down to text with seams.
 * MendSeams comes last and needs the whole list at once, because it judges each seam by the words
 * found in all the verses, which it then edits in place.
 */
#include "pack/words/Scripture.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "pack/core/Inflate.h"

namespace lexmoor::pack {
namespace {

/// A block record is offset, packed size and size; a verse record is block, offset and a two-byte size.
constexpr std::size_t kBlockRecord = 12;
constexpr std::size_t kVerseRecord = 10;

// Goes from the highest byte down, so the bytes 2C 01 give 1 * 256 + 44 = 300. The cast keeps a
// byte above 127 from turning negative, and at() throws on an index that breaks off inside a
// record.
std::size_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size = 4) {
    std::size_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes.at(at + size));
    return value;
}

/// "Ps.23" for the record that opens that chapter; empty for any other.
std::string_view ChapterOpenedBy(std::string_view record) {
    constexpr std::string_view kStart = "sID=\"";
    const std::size_t tag = record.find("<chapter ");
    if (tag == record.npos) return {};
    // Looks no further than this tag's own end, so that an sID of a later element is not taken for
    // the chapter's.
    const std::string_view attributes = record.substr(tag, record.find('>', tag) - tag);
    const std::size_t start = attributes.find(kStart);
    if (start == attributes.npos) return {};
    const std::string_view value = attributes.substr(start + kStart.size());
    return value.substr(0, value.find('"'));
}

void ReadTestament(const std::string& base, std::vector<Verse>& verses) {
    const std::string blockIndex = toolkit::ReadFile(base + ".bzs");
    const std::string packed = toolkit::ReadFile(base + ".bzz");
    std::vector<std::string> blocks;
    // All blocks are inflated up front, since verse records name their block by its number in this
    // order.
    for (std::size_t at = 0; at < blockIndex.size(); at += kBlockRecord) {
        blocks.push_back(Inflate(packed.substr(LittleEndian(blockIndex, at), LittleEndian(blockIndex, at + 4))));
    }

    const std::string index = toolkit::ReadFile(base + ".bzv");
    Verse verse{};
    for (std::size_t at = 0; at < index.size(); at += kVerseRecord) {
        const std::string record =
            blocks.at(LittleEndian(index, at)).substr(LittleEndian(index, at + 4), LittleEndian(index, at + 8, 2));
        if (const auto opened = Fields(ChapterOpenedBy(record), "."); opened.size() == 2) {
            // The number starts at 0 and the opening record is skipped, so the record after it
            // becomes verse 1.
            verse = {std::string(opened[0]), std::stoi(std::string(opened[1])), 0};
            continue;
        }
        // Counts before the text is looked at: a record without text yields no verse but still
        // uses up its number. Records before the first chapter have no book and are dropped.
        ++verse.number;
        verse.text = PlainVerse(record);
        if (!verse.book.empty() && !verse.text.empty()) verses.push_back(verse);
    }
}

}  // namespace

std::optional<toolkit::Path> ScriptureFolder(const toolkit::Path& sources, std::string_view code) {
    static const std::map<std::string_view, std::string_view> kModules = {
        {"en", "sword-text-web/usr/share/sword/modules/texts/ztext/engWEB2015eb"},
        {"es", "sword-text-sparv/usr/share/sword/modules/texts/ztext/spaRV1909eb"},
    };
    const auto module = kModules.find(code);
    return module == kModules.end() ? std::nullopt : std::optional(sources / module->second);
}

std::vector<Verse> ReadScripture(const toolkit::Path& folder) {
    std::vector<Verse> verses;
    for (const char* testament : {"ot", "nt"}) ReadTestament((folder / testament).string(), verses);
    return verses;
}

Word PlainVerse(std::string_view osis) {
    std::string text;
    // How many notes, titles and speakers are open at this point; text is kept only at zero, so
    // nested ones stay out as well.
    int asides = 0;
    while (!osis.empty()) {
        // Without a further tag, open is the size and tag is empty: the rest is taken as text and
        // the loop ends.
        const std::size_t open = std::min(osis.find('<'), osis.size());
        if (asides == 0) text += osis.substr(0, open);
        const std::string_view tag = osis.substr(open, osis.find('>', open) - open);
        osis.remove_prefix(std::min(open + tag.size() + 1, osis.size()));
        if (tag.empty()) continue;

        for (const std::string name : {"note", "title", "speaker"}) {
            // The tag is held without its ">", so a self-closing one ends in "/" and opens nothing
            // that would need closing.
            if (tag.starts_with("<" + name) && !tag.ends_with('/')) ++asides;
            if (tag.starts_with("</" + name)) --asides;
        }
        if (asides == 0) text += tag.starts_with("<l ") ? ' ' : static_cast<char>(kSeam);
    }
    // Only a seam between two letters can matter.
    const Word marked = ToText(text);
    Word plain;
    for (std::size_t at = 0; at < marked.size(); ++at) {
        if (marked[at] != kSeam) {
            plain += marked[at];
        } else if (!plain.empty() && IsLetter(plain.back())) {
            // Neighbouring tags leave a run of seams, which shrinks to one: "Lord", three seams
            // and "God" keep a single seam. Before a comma or a blank the run vanishes. At the end
            // of the text next is npos, and the loop stops after the increment.
            const std::size_t next = marked.find_first_not_of(kSeam, at);
            if (next != marked.npos && IsLetter(marked[next])) plain += kSeam;
            at = next - 1;
        }
    }
    // The seam is not among the separators, so it survives the split.
    return ToText(fmt::format("{}", fmt::join(Fields(ToUtf8(plain), " \t\n"), " ")));
}

bool EndsSentence(WordView text) {
    // Closing quotes and brackets are passed over, so "Go!”" is judged by its "!". Empty text ends
    // no sentence.
    const std::size_t last = text.find_last_not_of(u"“”‘’\"') ");
    return last != text.npos && WordView(u".!?").find(text[last]) != WordView::npos;
}

WordSet WordsWrittenWhole(const std::vector<Verse>& verses) {
    WordSet words;
    for (const Verse& verse : verses) {
        for (const Word& word : WordsOf(verse.text)) words.insert(ToUpper(word));
    }
    return words;
}

void MendSeams(std::vector<Verse>& verses, const WordFilter& clinging) {
    // Collected before the first seam is mended, so the outcome does not depend on the order of
    // the verses.
    const WordSet whole = WordsWrittenWhole(verses);
    for (Verse& verse : verses) {
        Word& text = verse.text;
        for (std::size_t seam = text.find(kSeam); seam != text.npos; seam = text.find(kSeam, seam + 1)) {
            std::size_t start = seam;
            while (start > 0 && IsLetter(text[start - 1])) --start;
            std::size_t end = seam + 1;
            while (end < text.size() && IsLetter(text[end])) ++end;
            const Word before = text.substr(start, seam - start);
            const Word after = text.substr(seam + 1, end - seam - 1);
            // This test comes before the clinging one: a pair that is written whole elsewhere is
            // closed even if its second half is a clinging word.
            if (whole.contains(ToUpper(before + after))) {
                // Stepping back makes the next search start at the character that moved into the
                // seam's place.
                text.erase(seam--, 1);
            } else if (!clinging.Holds(ToUpper(after))) {
                text[seam] = u' ';
            }
        }
    }
}

}  // namespace lexmoor::pack
