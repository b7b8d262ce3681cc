#pragma once

#include "Vexmoor_Editor/editor/widgets/core/Binding.h"

#include <initializer_list>
#include <vector>

namespace vxm::ui {

/// One value that a picker, a segmented control or a menu offers.
template <class T>
struct Choice {
    T value;
    std::string title{};
    std::string symbol{};
    std::string help{};
};

/// Choices given as a braced list, a vector, or a function that returns a vector.
template <class T>
struct ChoiceList : Live<std::vector<Choice<T>>> {
    using Live<std::vector<Choice<T>>>::Live;
    ChoiceList(std::initializer_list<Choice<T>> choices) : Live<std::vector<Choice<T>>>(std::vector(choices)) {}
};

/// A bound value together with its choices, written `{input.kind, kindChoices()}` where a control asks for it.
class Options {
public:
    struct Item {
        std::string title;
        std::string symbol;
        std::string help;
        bool operator==(const Item&) const = default;
    };

    /// The choices at one moment.
    struct Snapshot {
        std::vector<Item> items;
        int current = -1;  ///< -1 while the bound value is not among the choices.
        std::function<void(int)> choose;
    };

    template <class T>
    Options(Binding<T> value, std::type_identity_t<ChoiceList<T>> choices)
        : read_([value, choices] { return snapshot(value, choices()); })
    {
    }

    template <std::equality_comparable T>
    Options(T& variable, std::type_identity_t<ChoiceList<T>> choices)
        : Options(Binding<T>(variable), std::move(choices))
    {
    }

    Snapshot read() const { return read_(); }

private:
    template <class T>
    static Snapshot snapshot(const Binding<T>& value, std::vector<Choice<T>> choices)
    {
        Snapshot result;
        const T current = value.get();
        for (const Choice<T>& choice : choices) {
            if (result.current < 0 && choice.value == current)
                result.current = static_cast<int>(result.items.size());
            result.items.push_back({choice.title, choice.symbol, choice.help});
        }
        result.choose = [value, choices = std::move(choices)](int index) {
            value.set(choices.at(static_cast<std::size_t>(index)).value);
        };
        return result;
    }

    std::function<Snapshot()> read_;
};

}  // namespace vxm::ui
