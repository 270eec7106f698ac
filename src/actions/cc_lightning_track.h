#pragma once
// A jagged lightning bolt between two points: a polyline kept as pairs of
// (segment start, segment end), and the points along it.

#include "actions/cc_point.h"

#include <map>
#include <vector>

namespace actions {

class CCLightningTrack {
public:
    CCLightningTrack(CCPoint start, CCPoint end);
    virtual ~CCLightningTrack() = default;

    const std::vector<CCPoint>& Track() const { return track_; }
    float Sway() const { return sway_; }
    // At least 1; rebuilds the bolt.
    void SetSway(float value);

    // Position 0 is the start, 1 the end.
    CCPoint GetPoint(float position) const;

protected:
    virtual std::vector<CCPoint> CreateBolt(CCPoint source, CCPoint dest);

private:
    float sway_ = 65;
    float jaggedness_ = 1 / 65.0f;
    CCPoint start_, end_;
    std::vector<CCPoint> track_;
    float trackLength_ = 0;
    float length_ = 0;
    CCPoint direction_;
    std::vector<float> segmentLengths_;
};

}  // namespace actions
