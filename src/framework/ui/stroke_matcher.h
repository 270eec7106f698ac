#pragma once
// Tells which of a few drawn shapes one free-hand stroke is. Every pattern and
// every stroke is resampled to the same number of evenly spaced points, moved
// to its centre and scaled by its larger side; a stroke then takes the pattern
// whose points lie nearest on average, in whichever direction it was drawn and,
// for a closed pattern, from whichever point of the loop it began. Nothing is
// turned or mirrored, so an M is no W and a Z no S; a closed pattern takes only
// a stroke whose ends meet, and an open one only a stroke whose ends stay apart,
// so a U is never an O.

#include <glm/vec2.hpp>

#include <span>
#include <string>
#include <vector>

namespace framework::ui {

struct StrokePattern {
    std::string id;
    std::vector<glm::vec2> points;  // a polyline, y upwards; it is resampled
    bool closed = false;            // a loop whose start is anywhere on it
};

struct StrokeMatch {
    std::string id;      // empty when nothing matched well enough
    float distance = 0;  // the mean distance to the pattern, in parts of the stroke's size
    explicit operator bool() const { return !id.empty(); }
};

class StrokeMatcher {
public:
    static constexpr int kPoints = 48;
    // The share of its size by which a closed stroke's ends may miss each other.
    static constexpr float kClosedGap = 0.3f;

    explicit StrokeMatcher(float threshold = 0.16f) : threshold_(threshold) {}

    void Add(const StrokePattern& pattern);
    // The nearest pattern within the threshold, or none. A stroke of fewer than
    // two distinct points matches nothing.
    StrokeMatch Recognize(std::span<const glm::vec2> stroke) const;
    // The mean distance of a stroke to one pattern, or a large number when its
    // ends rule the pattern out; for measuring the patterns against each other.
    float Distance(std::span<const glm::vec2> stroke, const std::string& id) const;

    float threshold() const { return threshold_; }

private:
    struct Prepared {
        std::string id;
        std::vector<glm::vec2> points;
        bool closed = false;
    };
    float DistanceTo(const Prepared& pattern, const std::vector<glm::vec2>& stroke, float gap) const;

    float threshold_;
    std::vector<Prepared> patterns_;
};

// `points` evenly spaced along the polyline, from its first point to its last.
std::vector<glm::vec2> ResampleStroke(std::span<const glm::vec2> line, int points);

}  // namespace framework::ui
