#include "recorder.h"

namespace test {

DEFINE_COMPONENT(Recorder);

}  // namespace test
