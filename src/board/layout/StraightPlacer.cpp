#include "board/layout/StraightPlacer.h"

#include "platform/Log.h"

namespace lexmoor {
namespace {

constexpr std::array kSides{Point::EAST, Point::WEST, Point::NORTH, Point::SOUTH};
constexpr float kLetterWeight = 2;
constexpr float kNeighbourWeight = 1;
constexpr float kBorderWeight = 0.75f;
/// Diagonals are harder to spot, and so are favoured.
constexpr float kDiagonalFactor = 0.35f;
constexpr int kMostCrossings = 1;

}  // namespace

StraightPlacer::StraightPlacer(GridSize size, Random& random)
    : size_(size), random_(random), cells_(size.CellCount()) {}

void StraightPlacer::Block(Point cell) { At(cell).key = kBarrier; }

void StraightPlacer::Place(const std::vector<Text>& words) {
    for (const Text& word : words) {
        if (!placed_.contains(word) && !TryPlace(word)) LogError("没有任何摆放::{0}", word);
    }
}

bool StraightPlacer::TryPlace(const Text& word) {
    const std::vector<Candidate> candidates = BestCandidates(word);
    if (candidates.empty()) return false;
    const auto [start, direction, weight] = candidates[random_.IndexIn(candidates)];
    Confirm({word, start.x, start.y, direction, weight});
    return true;
}

std::vector<StraightPlacer::Candidate> StraightPlacer::BestCandidates(TextView word) const {
    std::vector<Candidate> best;
    for (int index = 0; index < size_.CellCount(); ++index) {
        const Point start = size_.PointAt(index);
        for (int direction = kFirstDirection; direction <= kLastDirection; ++direction) {
            const std::optional<float> weight = Weigh(word, start, direction);
            if (!weight) continue;
            if (!best.empty() && *weight < best.front().weight) best.clear();
            if (best.empty() || *weight == best.front().weight) best.push_back({start, direction, *weight});
        }
    }
    return best;
}

std::optional<float> StraightPlacer::Weigh(TextView word, Point start, int direction) const {
    const Point step = Point::Dirs[direction];
    if (word.empty() || !size_.Contains(start + step * (std::ssize(word) - 1))) return std::nullopt;

    float score = 0;
    int crossings = 0;
    Point cell = start;
    for (const char16_t letter : word) {
        const char16_t key = At(cell).key;
        if (key && (key != letter || ++crossings > kMostCrossings)) return std::nullopt;
        score += CrowdingAt(cell);
        cell = cell + step;
    }
    return IsDiagonal(direction) ? score * kDiagonalFactor : score;
}

float StraightPlacer::CrowdingAt(Point cell) const {
    float crowding = At(cell).weight;
    for (const Point side : kSides) crowding += size_.Contains(cell + side) ? At(cell + side).weight : kBorderWeight;
    return crowding;
}

void StraightPlacer::Confirm(const PutWay& way) {
    placed_.Add(way.word, way);
    for (int i = 0; i < std::ssize(way.word); ++i) {
        const Point cell = way.CellOf(i);
        At(cell).key = way.word[i];
        At(cell).weight += kLetterWeight;
        for (const Point side : kSides) {
            if (size_.Contains(cell + side)) At(cell + side).weight += kNeighbourWeight;
        }
    }
}

LayoutRecord StraightPlacer::FillEmpty(TextView alphabet) {
    LayoutRecord record = placed_;
    int fillers = 0;
    for (int index = 0; index < size_.CellCount(); ++index) {
        const char16_t key = cells_[index].key;
        if (key && key != kBarrier) continue;
        AddFiller(record, fillers++, key ? key : alphabet[random_.IndexIn(alphabet)], size_.PointAt(index));
    }
    return record;
}

}  // namespace lexmoor
