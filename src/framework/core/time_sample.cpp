#include "framework/core/time_sample.h"

#include "engine/scene/world.h"

namespace framework {
namespace {

double RealNow() { return engine::World::Current().clock().realTime; }

}  // namespace

void TimeSample::SimpleStart() { ms_begin_time = RealNow(); }

float TimeSample::SimpleStop() { return float(RealNow() - ms_begin_time); }

void TimeSample::Start(std::string_view sample_name) {
    ms_sample_dict.insert_or_assign(std::string(sample_name), RealNow());
}

float TimeSample::Stop(std::string_view sample_name) {
    auto found = ms_sample_dict.find(sample_name);
    return found == ms_sample_dict.end() ? 0 : float(RealNow() - found->second);
}

}  // namespace framework
