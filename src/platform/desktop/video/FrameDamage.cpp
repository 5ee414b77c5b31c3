#include "platform/desktop/video/FrameDamage.h"

#include <cmath>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace lexmoor {
namespace {

constexpr int kVerticesPerQuad = 4;
/// A pixel around each quad for the smoothing at its edges.
constexpr float kEdgePixels = 1;
/// More rectangles than this are joined: each costs a pass over the frame's batches.
constexpr size_t kMostRectangles = 8;
/// Beyond this share of the output, the frame is drawn whole.
constexpr float kMostChangedShare = 0.6f;

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Width() * rect.Height(); }

Rect Union(const Rect& a, const Rect& b) { return a.Including(b.min).Including(b.max); }

/// Whole pixels that the rectangle touches.
Rect RoundedOut(const Rect& rect) {
    return {{std::floor(rect.min.x), std::floor(rect.min.y)}, {std::ceil(rect.max.x), std::ceil(rect.max.y)}};
}

/// One quad as it is drawn: its picture, its clip and its corners.
struct Quad {
    const DrawBatch* batch;
    const Vertex* corners;
    Rect pixels;  ///< What it can touch; empty when it draws nothing.
    size_t hash;

    bool operator==(const Quad& other) const {
        return batch->picture == other.batch->picture && batch->pixelsPerUnit == other.batch->pixelsPerUnit &&
               batch->clip == other.batch->clip &&
               std::memcmp(corners, other.corners, kVerticesPerQuad * sizeof(Vertex)) == 0;
    }
};

size_t HashOf(const DrawBatch& batch, const Vertex* corners) {
    const auto hash = [](const void* bytes, size_t size) {
        return std::hash<std::string_view>()({static_cast<const char*>(bytes), size});
    };
    size_t seed = hash(corners, kVerticesPerQuad * sizeof(Vertex));
    for (const size_t part : {std::hash<const void*>()(batch.picture.get()), hash(&batch.clip, sizeof batch.clip),
                              std::hash<float>()(batch.pixelsPerUnit)}) {
        seed ^= part + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2);
    }
    return seed;
}

/// The quads that draw something, back to front.
std::vector<Quad> QuadsOf(const DrawList& frame, const Rect& output) {
    std::vector<Quad> quads;
    quads.reserve(frame.vertices.size() / kVerticesPerQuad);
    for (const DrawBatch& batch : frame.batches) {
        const Rect clip = RoundedOut(batch.clip.Intersection(output));
        for (int first = batch.firstVertex; first + kVerticesPerQuad <= batch.firstVertex + batch.vertexCount;
             first += kVerticesPerQuad) {
            const Vertex* corners = &frame.vertices[first];
            Rect bounds = Rect::Between(corners[0].position, corners[1].position);
            for (int corner = 2; corner < kVerticesPerQuad; ++corner)
                bounds = bounds.Including(corners[corner].position);
            const Rect pixels = RoundedOut(bounds.Grown(kEdgePixels)).Intersection(clip);
            if (!pixels.IsEmpty()) quads.push_back({&batch, corners, pixels, HashOf(batch, corners)});
        }
    }
    return quads;
}

/// Adds a rectangle to a few that cover it, joining those whose union costs no more than the two apart.
void Cover(std::vector<Rect>& cover, Rect added) {
    for (size_t each = 0; each < cover.size();) {
        const Rect joined = Union(cover[each], added);
        if (Area(joined) > Area(cover[each]) + Area(added)) {
            ++each;
            continue;
        }
        added = joined;
        cover.erase(cover.begin() + each);
        each = 0;
    }
    cover.push_back(added);
    while (cover.size() > kMostRectangles) {
        // The two that waste least when joined.
        size_t bestA = 0, bestB = 1;
        float leastWaste = INFINITY;
        for (size_t a = 0; a < cover.size(); ++a) {
            for (size_t b = a + 1; b < cover.size(); ++b) {
                const float waste = Area(Union(cover[a], cover[b])) - Area(cover[a]) - Area(cover[b]);
                if (waste < leastWaste) std::tie(leastWaste, bestA, bestB) = std::tuple(waste, a, b);
            }
        }
        const Rect joined = Union(cover[bestA], cover[bestB]);
        cover.erase(cover.begin() + bestB);
        cover.erase(cover.begin() + bestA);
        Cover(cover, joined);
    }
}

}  // namespace

std::optional<std::vector<Rect>> ChangedPixels(const DrawList& before, const DrawList& after, Vec2 outputSize) {
    const Rect output{{0, 0}, outputSize};
    const std::vector<Quad> old = QuadsOf(before, output), now = QuadsOf(after, output);

    std::unordered_map<size_t, std::vector<size_t>> oldByHash;
    for (size_t each = 0; each < old.size(); ++each) oldByHash[old[each].hash].push_back(each);
    std::vector<bool> kept(old.size());
    std::vector<Rect> changed;
    // The quads of both frames must keep their order, or where two of them overlap the one in front would change.
    size_t lastKept = 0;
    bool anyKept = false;
    for (const Quad& quad : now) {
        std::optional<size_t> match;
        if (const auto same = oldByHash.find(quad.hash); same != oldByHash.end()) {
            for (const size_t candidate : same->second) {
                if (!kept[candidate] && old[candidate] == quad) {
                    match = candidate;
                    break;
                }
            }
        }
        if (!match) {
            Cover(changed, quad.pixels);
            continue;
        }
        if (anyKept && *match < lastKept) return std::nullopt;
        kept[*match] = true;
        lastKept = *match;
        anyKept = true;
    }
    for (size_t each = 0; each < old.size(); ++each) {
        if (!kept[each]) Cover(changed, old[each].pixels);
    }

    float changedArea = 0;
    for (const Rect& rect : changed) changedArea += Area(rect);
    if (changedArea > kMostChangedShare * Area(output)) return std::nullopt;
    return changed;
}

}  // namespace lexmoor
