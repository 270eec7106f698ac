/*
 * Looks up a provider's command by the name in its mark, using the cached reflection data of its
 * class, and runs it without arguments.
 */
#include "framework/plugins/command.h"

namespace framework::plugins {

void Cammand::operator()() const {
    if (auto* provider = provider_.get(); provider && method_) method_->invoke(*provider, {});
}

Cammand CammandsExt::GetCammand(engine::Tracked& cmdProvider, std::string_view cmd) {
    const ClassInfo* cls = ClassOf(cmdProvider);
    if (!cls) return {};
    for (const MemberInfo* method : ReflectionCache::Get(*cls).CmdMembers) {
        // The mark is dereferenced unchecked, so CmdMembers must hold only methods that carry a
        // CmdAttribute.
        if (ReflectionExt::GetAttribute<CmdAttribute>(*method)->CmdName == cmd) return {cmdProvider, *method};
    }
    return {};
}

}  // namespace framework::plugins
