#pragma once
// A fixed label of a template, written in the player's language: it shows
// the text of its term and follows a language switch at once.

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

#include <string>

namespace shell::screens {

class TermLabel : public engine::Component {
    COMPONENT(TermLabel, engine::Component)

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

}  // namespace shell::screens
