#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace vxm::ui {

using Callback = std::function<void()>;

/// Something a widget shows: a constant, or a function that is asked again at each refresh.
template <class T>
class Live {
public:
    Live() = default;

    template <class Function>
    requires std::is_invocable_r_v<T, Function&> &&(!std::same_as<Function, Live>)Live(Function function)
        : read_(std::move(function))
    {
    }

    template <class Constant>
    requires(!std::invocable<Constant&>) && std::convertible_to<Constant, T> Live(Constant constant)
        : constant_(std::move(constant))
    {
    }

    T operator()() const { return read_ ? read_() : constant_; }
    bool isConstant() const { return !read_; }

private:
    std::function<T()> read_;
    T constant_{};
};

using LiveText = Live<std::string>;
using Condition = Live<bool>;
/// The first thing wrong with some input, or nothing.
using Problem = Live<std::optional<std::string>>;

/// Something a widget shows and changes: a variable that outlives the widget, or a getter and a setter.
template <class T>
class Binding {
public:
    Binding(T& variable)
        : get_([&variable] { return variable; }), set_([&variable](const T& value) { variable = value; })
    {
    }

    /// The setter may refuse a value by throwing an `Error`; the widget then shows the stored value again.
    Binding(std::function<T()> get, std::function<void(const T&)> set) : get_(std::move(get)), set_(std::move(set)) {}

    T get() const { return get_(); }
    void set(const T& value) const { set_(value); }

    /// A binding that also runs `handler` after each write that changed the value.
    [[nodiscard]] Binding onChange(Callback handler) const
    {
        return {get_, [inner = *this, handler = std::move(handler)](const T& value) {
                    const T before = inner.get();
                    inner.set(value);
                    if (!(inner.get() == before))
                        handler();
                }};
    }

private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
};

template <class T>
Binding<T> binding(T& variable)
{
    return Binding<T>(variable);
}

template <std::invocable Get, class Set>
auto binding(Get get, Set set)
{
    return Binding<std::remove_cvref_t<std::invoke_result_t<Get>>>(std::move(get), std::move(set));
}

}  // namespace vxm::ui
