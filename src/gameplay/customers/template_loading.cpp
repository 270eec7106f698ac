/*
 * Loads a template through the world's asset library, turning a missing library or a thrown
 * exception into a log line and null; the deferred load queues a call to the immediate one, so
 * both fail alike.
 */
#include "gameplay/customers/template_loading.h"

#include "engine/assets/asset_library.h"
#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

#include <string>

namespace gameplay {

std::shared_ptr<const engine::Template> LoadTemplateNow(engine::Component& owner, std::string_view bundle,
                                                        std::string_view name) {
    auto* library = dynamic_cast<engine::AssetLibrary*>(owner.world().assets());
    if (!library) {
        engine::log::Error("no asset library to load {}|{}", bundle, name);
        return nullptr;
    }
    try {
        // The cast checks nothing at run time: it relies on kKind to make the library return a
        // Template.
        return std::static_pointer_cast<const engine::Template>(
            library->LoadFrom(bundle, name, engine::Template::kKind));
    } catch (const std::exception& e) {
        engine::log::Error("cannot load {}|{}: {}", bundle, name, e.what());
        return nullptr;
    }
}

void LoadTemplateLater(engine::Component& owner, std::string_view bundle, std::string_view name,
                       TemplateArrived arrived) {
    // The caller's views may dangle before the queued call runs, so it owns copies of both
    // strings.
    owner.Invoke(
        0, [&owner, bundle = std::string(bundle), name = std::string(name), arrived = std::move(arrived)] {
            // This pointer holds the template only until the callback returns.
            if (auto loaded = LoadTemplateNow(owner, bundle, name)) arrived(*loaded);
        });
}

}  // namespace gameplay
