#pragma once

#include "Vexmoor_Editor/editor/widgets/core/Binding.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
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

template <class T>
class SharedChoices;

/// A bound value together with its choices, written `{input.kind, kindChoices()}` where a control asks for it.
class Options {
public:
    struct Item {
        std::string title;
        std::string symbol;
        std::string help;
        bool operator==(const Item&) const = default;
    };

    using Items = std::shared_ptr<const std::vector<Item>>;

    /// The choices at one moment.
    struct Snapshot {
        Items items = std::make_shared<const std::vector<Item>>();
        int current = -1;  ///< -1 while the bound value is not among the choices.
        std::function<void(int)> choose;
    };

    template <class T>
    Options(Binding<T> value, std::type_identity_t<ChoiceList<T>> choices)
        : read_([value, choices] { return snapshot(value, choices()); })
    {
    }

    /// Choices that many controls offer at once, as they were made, without a copy for each.
    template <class T>
    Options(Binding<T> value, std::type_identity_t<Live<SharedChoices<T>>> choices)
        : read_([value, choices] { return sharedSnapshot(value, choices()); })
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
        std::vector<Item> items;
        items.reserve(choices.size());
        for (const Choice<T>& choice : choices) {
            if (result.current < 0 && choice.value == current)
                result.current = static_cast<int>(items.size());
            items.push_back({choice.title, choice.symbol, choice.help});
        }
        result.items = std::make_shared<const std::vector<Item>>(std::move(items));
        result.choose = [value, choices = std::move(choices)](int index) {
            value.set(choices.at(static_cast<std::size_t>(index)).value);
        };
        return result;
    }

    template <class T>
    static Snapshot sharedSnapshot(const Binding<T>& value, const SharedChoices<T>& choices);

    std::function<Snapshot()> read_;
};

/// Choices made once, such as for each change of what they name, and offered by any number of controls.
template <class T>
class SharedChoices {
public:
    SharedChoices() : SharedChoices(std::vector<Choice<T>>{}) {}
    explicit SharedChoices(std::vector<Choice<T>> choices)
        : choices_(std::make_shared<const std::vector<Choice<T>>>(std::move(choices)))
    {
        std::vector<Options::Item> items;
        items.reserve(choices_->size());
        for (const Choice<T>& choice : *choices_)
            items.push_back({choice.title, choice.symbol, choice.help});
        items_ = std::make_shared<const std::vector<Options::Item>>(std::move(items));
    }

    const std::vector<Choice<T>>& choices() const { return *choices_; }

private:
    friend class Options;

    std::shared_ptr<const std::vector<Choice<T>>> choices_;
    Options::Items items_;
};

template <class T>
Options::Snapshot Options::sharedSnapshot(const Binding<T>& value, const SharedChoices<T>& choices)
{
    Snapshot result;
    const T current = value.get();
    const auto found = std::ranges::find(*choices.choices_, current, &Choice<T>::value);
    if (found != choices.choices_->end())
        result.current = static_cast<int>(found - choices.choices_->begin());
    result.items = choices.items_;
    result.choose = [value, list = choices.choices_](int index) {
        value.set(list->at(static_cast<std::size_t>(index)).value);
    };
    return result;
}

}  // namespace vxm::ui
