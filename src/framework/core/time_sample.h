#pragma once
// Elapsed real time for profiling, by name or one at a time.

#include <map>
#include <string>
#include <string_view>

namespace framework {

class TimeSample {
public:
    static void SimpleStart();
    // Real seconds since SimpleStart.
    static float SimpleStop();
    static void Start(std::string_view sample_name);
    // Real seconds since Start of that name, or 0 for a name never started.
    static float Stop(std::string_view sample_name);

private:
    static inline std::map<std::string, double, std::less<>> ms_sample_dict;
    static inline double ms_begin_time = 0;
};

}  // namespace framework
