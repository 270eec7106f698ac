/*
 * Compares strokes with patterns as equally long lists of normalised points. Add prepares each
 * pattern once and Prepare does the same for a stroke, so DistanceTo can compare point by point.
 * Recognize keeps the nearest pattern within the threshold, while Distance measures a single one
 * without applying it.
 */
#include "framework/ui/stroke_matcher.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace framework::ui {
namespace {

// Larger than a real mean distance, so a ruled-out pattern cannot become the best match.
constexpr float kRuledOut = std::numeric_limits<float>::max();

float Length(std::span<const glm::vec2> line) {
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
    return length;
}

// Centred on its centroid and scaled so that its larger side is 1; the
// returned size is that side before scaling.
float Normalise(std::vector<glm::vec2>& points) {
    // Needs at least one point. Both axes are divided by the same side, so proportions survive: a
    // 200 by 100 shape becomes 1 by 0.5.
    glm::vec2 low = points[0], high = points[0], sum{0};
    for (auto& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
        sum += p;
    }
    glm::vec2 centre = sum / float(points.size());
    float size = std::max(high.x - low.x, high.y - low.y);
    for (auto& p : points) p = (p - centre) / size;
    return size;
}

// Both lists must have the same length. The shift wraps round a: with n = 4, shift 1 and reverse,
// b's points 0 to 3 meet a's points 0, 3, 2, 1.
float MeanDistance(const std::vector<glm::vec2>& a, const std::vector<glm::vec2>& b, int shift,
                   bool reverse) {
    const int n = int(a.size());
    float sum = 0;
    for (int i = 0; i < n; ++i) {
        int j = reverse ? n - 1 - i : i;
        sum += glm::distance(a[size_t((j + shift) % n)], b[size_t(i)]);
    }
    return sum / float(n);
}

}  // namespace

// Needs a non-empty line and at least two points. Where rounding or a line of no length yields too
// few samples, the end point fills the rest.
std::vector<glm::vec2> ResampleStroke(std::span<const glm::vec2> line, int points) {
    std::vector<glm::vec2> out;
    out.reserve(size_t(points));
    float step = Length(line) / float(points - 1);
    out.push_back(line[0]);
    float carried = 0;
    glm::vec2 previous = line[0];
    for (size_t i = 1; i < line.size() && int(out.size()) < points; ++i) {
        glm::vec2 next = line[i];
        float segment = glm::distance(previous, next);
        // carried is the length walked since the last sample. With a step of 2.5 and segments of 3
        // and 7, the first sample falls at 2.5, 0.5 is carried over, and the next falls 2 into the
        // second segment, at 5.
        while (segment > 0 && carried + segment >= step && int(out.size()) < points) {
            float t = (step - carried) / segment;
            previous += (next - previous) * t;
            out.push_back(previous);
            segment = glm::distance(previous, next);
            carried = 0;
        }
        carried += segment;
        previous = next;
    }
    while (int(out.size()) < points) out.push_back(line.back());
    return out;
}

void StrokeMatcher::Add(const StrokePattern& pattern) {
    std::vector<glm::vec2> line = pattern.points;
    // A loop is resampled around its whole length, back to where it began.
    if (pattern.closed && !line.empty()) line.push_back(line.front());
    // A loop gets one extra sample, which lands on its start again and is dropped, leaving kPoints
    // different places.
    auto points = ResampleStroke(line, kPoints + (pattern.closed ? 1 : 0));
    if (pattern.closed) points.pop_back();
    Normalise(points);
    patterns_.push_back({pattern.id, std::move(points), pattern.closed});
}

float StrokeMatcher::DistanceTo(const Prepared& pattern, const std::vector<glm::vec2>& stroke,
                                float gap) const {
    // For a stroke of size 200, ends 50 apart give a gap of 0.25 and admit only closed patterns;
    // ends 80 apart give 0.4 and admit only open ones.
    if ((gap < kClosedGap) != pattern.closed) return kRuledOut;
    float best = kRuledOut;
    // A loop is tried from each of its 48 starting points in both directions; an open line has
    // just its two ends to start from.
    int shifts = pattern.closed ? kPoints : 1;
    for (int shift = 0; shift < shifts; ++shift) {
        best = std::min({best, MeanDistance(stroke, pattern.points, shift, false),
                         MeanDistance(stroke, pattern.points, shift, true)});
    }
    return best;
}

namespace {
// The stroke ready to compare, and how far apart its ends are against its size.
bool Prepare(std::span<const glm::vec2> stroke, std::vector<glm::vec2>& points, float& gap) {
    if (stroke.size() < 2 || Length(stroke) <= 0) return false;
    points = ResampleStroke(stroke, StrokeMatcher::kPoints);
    float size = Normalise(points);
    // Tested before the points are used, because Normalise has divided by this size.
    if (size <= 0) return false;
    gap = glm::distance(stroke.front(), stroke.back()) / size;
    return true;
}
}  // namespace

StrokeMatch StrokeMatcher::Recognize(std::span<const glm::vec2> stroke) const {
    std::vector<glm::vec2> points;
    float gap = 0;
    if (!Prepare(stroke, points, gap)) return {};
    StrokeMatch best{{}, kRuledOut};
    for (auto& pattern : patterns_) {
        float distance = DistanceTo(pattern, points, gap);
        // On a tie the pattern added first wins.
        if (distance < best.distance) best = {pattern.id, distance};
    }
    // Also covers an empty pattern list. The empty result has distance 0, so callers must test the
    // match itself, not its distance.
    if (best.distance > threshold_) return {};
    return best;
}

// An unusable stroke, an unknown id and a ruled-out pattern all give the same large number; of
// patterns sharing an id, the first added is measured.
float StrokeMatcher::Distance(std::span<const glm::vec2> stroke, const std::string& id) const {
    std::vector<glm::vec2> points;
    float gap = 0;
    if (!Prepare(stroke, points, gap)) return kRuledOut;
    for (auto& pattern : patterns_) {
        if (pattern.id == id) return DistanceTo(pattern, points, gap);
    }
    return kRuledOut;
}

}  // namespace framework::ui
