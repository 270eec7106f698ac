#pragma once
// A fixed label of a template, written in the player's language: it shows
// the text of its term and follows a language switch at once. The game
// installs where terms are read; until it does, the label keeps the text its
// template gives, so the framework's own dialogs read in English.

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

#include <functional>
#include <string>

namespace framework::ui {

class TermLabel : public engine::Component {
    COMPONENT(TermLabel, engine::Component)

public:
    std::string term;
    FIELDS(term)

    // The text of a term in the current language.
    static inline std::function<std::string(const std::string& term)> lookup;
    // The signal of a language switch, or none while no language is chosen.
    static inline std::function<engine::Signal<const std::string&>*()> languageSwitch;

    virtual void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection languageChanged_;
};

// A fixed count of a template (a shop pack's "1000 coins"), shown with its
// thousands grouped the way the player's language writes them, after its
// prefix (the "x" of an amount beside a picture of it).
class CountLabel : public TermLabel {
    COMPONENT(CountLabel, TermLabel)

public:
    int count = 0;
    std::string prefix;
    FIELDS(count, prefix)

    void Refresh() override;
};

}  // namespace framework::ui
