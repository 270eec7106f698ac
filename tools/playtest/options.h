#pragma once
// A command's options as plain records: where each value goes and what the
// parser checks of it. Only main.cpp hands them to the command-line library,
// which is heavy to compile.

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace playtest {

struct Option {
    using Target = std::variant<bool*, int*, double*, std::string*, std::optional<int>*,
                                std::optional<double>*, std::filesystem::path*, std::vector<std::string>*>;

    std::string name;  // "--jobs", or a bare name for a positional argument
    Target target;     // a bool is a flag
    std::string help;
    bool required = false;
    bool showDefault = false;
    bool hidden = false;    // left out of the help: the tool passes it to its own children
    bool positive = false;  // a number above zero
    std::optional<std::pair<double, double>> range;
    std::vector<std::string> choices;

    Option& Required() {
        required = true;
        return *this;
    }
    Option& ShowDefault() {
        showDefault = true;
        return *this;
    }
    Option& Hidden() {
        hidden = true;
        return *this;
    }
    Option& Positive() {
        positive = true;
        return *this;
    }
    Option& Range(double low, double high) {
        range = {low, high};
        return *this;
    }
    Option& OneOf(std::vector<std::string> names) {
        choices = std::move(names);
        return *this;
    }
};

class Options {
public:
    template <class T>
    Option& Add(std::string name, T& target, std::string help = {}) {
        Option& option = options_.emplace_back();
        option.name = std::move(name);
        option.target = &target;
        option.help = std::move(help);
        return option;
    }
    const std::deque<Option>& all() const { return options_; }

private:
    std::deque<Option> options_;  // a deque keeps each option in place while more are added
};

}  // namespace playtest
