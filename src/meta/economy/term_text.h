#pragma once
// A fixed label of a template in the player's language: it shows its term's
// text and follows a language switch at once.

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

#include <string>

namespace meta {

class TermText : public engine::Component {
    COMPONENT(TermText, engine::Component)

public:
    std::string term;
    FIELDS(term)

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection languageChanged_;
};

}  // namespace meta
