#pragma once
// Customers, visitors and effects arrive a frame after they are asked for,
// as a template load would deliver them; what asks may be gone by then, and
// a template that cannot be had is logged with its name and delivers nothing.

#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class Component;
class Template;
}  // namespace engine

namespace gameplay {

using TemplateArrived = std::function<void(const engine::Template&)>;

void LoadTemplateLater(engine::Component& owner, std::string_view bundle, std::string_view name,
                       TemplateArrived arrived);
// At once; null (and logged) when the template cannot be had.
std::shared_ptr<const engine::Template> LoadTemplateNow(engine::Component& owner, std::string_view bundle,
                                                        std::string_view name);

}  // namespace gameplay
