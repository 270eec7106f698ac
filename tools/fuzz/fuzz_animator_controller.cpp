// A visual machine's animator controller as a bundle entry, a packed tree
// (given here as JSON text), read by the asset library with the loader the
// machines register: it reads as a controller or throws an AssetError naming
// the entry and the field.
#include "one_entry_bundle.h"

#include "framework/core/finite_state_machine.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The loader is registered by the machines' own file, which a machine's use brings in.
    framework::FiniteStateMachine().Clear();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using framework::AnimatorController;
    auto tree = fuzz::TreeOf(data, size);
    if (!tree) return 0;
    try {
        (void)fuzz::ReadTree(AnimatorController::kKind, *tree);
    } catch (const engine::AssetError&) {  // NOLINT(bugprone-empty-catch): the refusal expected
    }
    return 0;
}
