// A cloud save's text as the server sends it: read whole, it is a save or an
// error, never a crash. The items it skips are logged; the log is kept quiet.
#include "playerdata/data/cloud_save.h"

#include "engine/scene/log.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    (void)playerdata::ReadCloudSave(std::string_view(reinterpret_cast<const char*>(data), size), error);
    return 0;
}
