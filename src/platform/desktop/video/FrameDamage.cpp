#include "platform/desktop/video/FrameDamage.h"

#include <algorithm>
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
    int firstVertex;

    bool operator==(const Quad& other) const {
        return batch->picture == other.batch->picture && batch->pixelsPerUnit == other.batch->pixelsPerUnit &&
               batch->clip == other.batch->clip &&
               std::memcmp(corners, other.corners, kVerticesPerQuad * sizeof(Vertex)) == 0;
    }
};

size_t HashOfBytes(const void* bytes, size_t size) {
    return std::hash<std::string_view>()({static_cast<const char*>(bytes), size});
}

void Mix(size_t& seed, size_t part) { seed ^= part + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2); }

size_t HashOf(const DrawBatch& batch, const Vertex* corners) {
    size_t seed = HashOfBytes(corners, kVerticesPerQuad * sizeof(Vertex));
    for (const size_t part : {std::hash<const void*>()(batch.picture.get()),
                              HashOfBytes(&batch.clip, sizeof batch.clip), std::hash<float>()(batch.pixelsPerUnit)}) {
        Mix(seed, part);
    }
    return seed;
}

/// Of all but where the quad lies.
size_t LookOf(const DrawBatch& batch, const Vertex* corners) {
    size_t seed = std::hash<const void*>()(batch.picture.get());
    Mix(seed, HashOfBytes(&batch.clip, sizeof batch.clip));
    for (int corner = 0; corner < kVerticesPerQuad; ++corner) {
        Mix(seed, HashOfBytes(&corners[corner].uv, sizeof corners[corner].uv));
        Mix(seed, HashOfBytes(&corners[corner].r, 4));
    }
    return seed;
}

/// Whether `moved` is `was`, but for corners that lie at most `pixels` away.
bool DriftedFrom(const DrawBatch& movedBatch, const Vertex* moved, const DrawBatch& wasBatch, const Vertex* was,
                 float pixels) {
    if (movedBatch.picture != wasBatch.picture || movedBatch.pixelsPerUnit != wasBatch.pixelsPerUnit ||
        movedBatch.clip != wasBatch.clip) {
        return false;
    }
    for (int corner = 0; corner < kVerticesPerQuad; ++corner) {
        const Vertex &now = moved[corner], &then = was[corner];
        if (now.uv != then.uv || std::memcmp(&now.r, &then.r, 4) != 0) return false;
        const Vec2 step = now.position - then.position;
        if (std::abs(step.x) > pixels || std::abs(step.y) > pixels) return false;
    }
    return true;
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
            if (!pixels.IsEmpty()) quads.push_back({&batch, corners, pixels, HashOf(batch, corners), first});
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

std::optional<std::vector<Rect>> ChangedPixels(const DrawList& before, DrawList& after, Vec2 outputSize,
                                               float driftPixels, const QuadHides& hides) {
    const Rect output{{0, 0}, outputSize};
    const std::vector<Quad> old = QuadsOf(before, output), now = QuadsOf(after, output);

    std::unordered_map<size_t, std::vector<size_t>> oldByHash, driftingByLook;
    for (size_t each = 0; each < old.size(); ++each) {
        oldByHash[old[each].hash].push_back(each);
        if (driftPixels > 0 && old[each].batch->drifts)
            driftingByLook[LookOf(*old[each].batch, old[each].corners)].push_back(each);
    }
    std::vector<bool> kept(old.size());
    // Of the frame after: where each quad was in the one before, if it stayed; and those that did not.
    std::vector<std::optional<size_t>> stayed(now.size());
    std::vector<size_t> arrived;
    // The quads of both frames must keep their order, or where two of them overlap the one in front would change.
    size_t lastKept = 0;
    bool anyKept = false;
    for (size_t index = 0; index < now.size(); ++index) {
        const Quad& quad = now[index];
        std::optional<size_t> match;
        if (const auto same = oldByHash.find(quad.hash); same != oldByHash.end()) {
            for (const size_t candidate : same->second) {
                if (!kept[candidate] && old[candidate] == quad) {
                    match = candidate;
                    break;
                }
            }
        }
        if (!match && quad.batch->drifts && driftPixels > 0) {
            if (const auto alike = driftingByLook.find(LookOf(*quad.batch, quad.corners));
                alike != driftingByLook.end()) {
                for (const size_t candidate : alike->second) {
                    const Quad& was = old[candidate];
                    if (kept[candidate] ||
                        !DriftedFrom(*quad.batch, quad.corners, *was.batch, was.corners, driftPixels))
                        continue;
                    for (int corner = 0; corner < kVerticesPerQuad; ++corner)
                        after.vertices[quad.firstVertex + corner].position = was.corners[corner].position;
                    match = candidate;
                    break;
                }
            }
        }
        if (!match) {
            arrived.push_back(index);
            continue;
        }
        if (anyKept && *match < lastKept) return std::nullopt;
        kept[*match] = true;
        stayed[index] = match;
        lastKept = *match;
        anyKept = true;
    }

    // The quads that stayed and are large enough to hide another, in order, by their place in each frame.
    constexpr float kLeastHidingSide = 16;
    std::vector<std::pair<size_t, size_t>> screens;
    if (hides) {
        for (size_t index = 0; index < now.size(); ++index) {
            const Rect& pixels = now[index].pixels;
            if (stayed[index] && pixels.Width() >= kLeastHidingSide && pixels.Height() >= kLeastHidingSide)
                screens.emplace_back(index, *stayed[index]);
        }
    }
    const auto hidden = [&](const Quad& quad, size_t place, bool inAfter) {
        return std::ranges::any_of(screens, [&](const std::pair<size_t, size_t>& screen) {
            const Quad& front = now[screen.first];
            return (inAfter ? screen.first : screen.second) > place && front.pixels.Contains(quad.pixels) &&
                   hides(*front.batch, front.corners, quad.pixels);
        });
    };
    std::vector<Rect> changed;
    for (const size_t index : arrived) {
        if (!hidden(now[index], index, true)) Cover(changed, now[index].pixels);
    }
    for (size_t each = 0; each < old.size(); ++each) {
        if (!kept[each] && !hidden(old[each], each, false)) Cover(changed, old[each].pixels);
    }

    float changedArea = 0;
    for (const Rect& rect : changed) changedArea += Area(rect);
    if (changedArea > kMostChangedShare * Area(output)) return std::nullopt;
    return changed;
}

}  // namespace lexmoor
