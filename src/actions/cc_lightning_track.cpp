/*
 * Builds a random zigzag bolt and finds points along it by distance. CreateBolt returns the point
 * pairs and, as a side effect, stores the segment lengths and their sum that GetPoint walks. The
 * constructor and SetSway both run it, so those lengths and track_ must come from the same run.
 */
#include "actions/cc_lightning_track.h"

#include "actions/cc_macros.h"

#include <algorithm>
#include <cmath>

namespace actions {

CCLightningTrack::CCLightningTrack(CCPoint start, CCPoint end) : start_(start), end_(end) {
    // No derived override can run during construction; the later call in SetSway does dispatch to
    // one.
    track_ = CCLightningTrack::CreateBolt(start, end);
    CCPoint delta = end - start;
    length_ = delta.Length();
    direction_ = delta;
    direction_.Normalize();
}

void CCLightningTrack::SetSway(float value) {
    value = std::max(value, 1.0f);
    sway_ = value;
    jaggedness_ = 1 / value;
    if (!track_.empty()) track_ = CreateBolt(start_, end_);
}

std::vector<CCPoint> CCLightningTrack::CreateBolt(CCPoint source, CCPoint dest) {
    CCPoint tangent = dest - source;
    CCPoint normal = CCPoint::Normalize({tangent.Y, -tangent.X});
    float length = tangent.Length();

    std::vector<float> positions{0};
    // One random cut per 4 units, so a length of 10 gives 3. Sorting keeps the points advancing
    // toward dest.
    int draws = int(std::ceil(length / 4));
    for (int i = 0; i < draws; ++i) positions.push_back(CCMacros::CCRandomBetween0And1());
    std::sort(positions.begin(), positions.end());

    std::vector<CCPoint> track;
    std::vector<float> lengths;
    float total = 0;
    CCPoint prevPoint = source;
    float prevDisplacement = 0;
    for (size_t i = 1; i < positions.size(); ++i) {
        float pos = positions[i], prev = positions[i - 1];
        float scale = length * jaggedness_ * (pos - prev);
        // Tapers the offset near the end: at 0.975 it is halved.
        float envelope = pos > 0.95f ? 20 * (1 - pos) : 1;
        float displacement = sway_ * 2 * CCMacros::CCRandomBetween0And1() - sway_;
        // Equals envelope * (previous + scale * (draw - previous)). With length 130, sway 65 and a
        // gap of 0.1, scale is 0.2, so the offset moves a fifth of the way to its draw.
        displacement = envelope * (displacement - (1 - scale) * (displacement - prevDisplacement));
        CCPoint point = source + tangent * pos + normal * displacement;
        track.push_back(prevPoint);
        track.push_back(point);
        float segment = (point - prevPoint).Length();
        lengths.push_back(segment);
        total += segment;
        prevPoint = point;
        prevDisplacement = displacement;
    }
    track.push_back(prevPoint);
    track.push_back(dest);
    segmentLengths_ = std::move(lengths);
    trackLength_ = total;
    return track;
}

CCPoint CCLightningTrack::GetPoint(float position) const {
    float a = trackLength_ * position;
    for (size_t i = 0; i < segmentLengths_.size(); ++i) {
        if (a - segmentLengths_[i] <= 0) {
            // CreateBolt pushes two points per stored length, so length i belongs to the pair at 2
            // * i.
            CCPoint from = track_[2 * i];
            CCPoint step = track_[2 * i + 1] - from;
            step.Normalize();
            return from + step * a;
        }
        a -= segmentLengths_[i];
    }
    float d = length_ * position;
    auto projection = [this](CCPoint p) { return CCPoint::Dot(p - start_, direction_); };
    for (size_t i = 0; i + 1 < track_.size(); i += 2) {
        float here = projection(track_[i]);
        if (here >= d) {
            float next = projection(track_[i + 1]);
            return CCPoint::Lerp(track_[i], track_[i + 1], (d - here) / (next - here));
        }
    }
    return end_;
}

}  // namespace actions
