#pragma once

#include "Platform/base/Shared.h"

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace vxm {

/// A list that reads like a constant vector, copies in constant time and is detached by `edit()`.
template <class Element>
class SharedList {
public:
    using value_type = Element;
    using const_iterator = typename std::vector<Element>::const_iterator;
    using iterator = const_iterator;

    SharedList() = default;
    SharedList(std::vector<Element> elements) : elements_(std::move(elements)) {}
    SharedList(std::initializer_list<Element> elements) : elements_(std::vector<Element>(elements)) {}

    const std::vector<Element>& operator*() const { return *elements_; }
    operator const std::vector<Element>&() const { return *elements_; }

    const_iterator begin() const { return elements_->begin(); }
    const_iterator end() const { return elements_->end(); }
    const Element* data() const { return elements_->data(); }
    std::size_t size() const { return elements_->size(); }
    bool empty() const { return elements_->empty(); }
    const Element& operator[](std::size_t index) const { return (*elements_)[index]; }
    const Element& front() const { return elements_->front(); }
    const Element& back() const { return elements_->back(); }

    /// The elements, for changing. Do not keep the reference across a copy of the list.
    std::vector<Element>& edit() { return elements_.edit(); }

    // For caches; see `Shared::identity()`.
    bool isSameObject(const SharedList& other) const { return elements_.isSameObject(other.elements_); }
    const void* identity() const { return elements_.identity(); }
    const Shared<std::vector<Element>>& shared() const { return elements_; }

    bool operator==(const SharedList&) const = default;

private:
    Shared<std::vector<Element>> elements_;
};

}  // namespace vxm
