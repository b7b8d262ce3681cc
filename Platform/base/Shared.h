#pragma once

#include <memory>
#include <utility>

namespace vxm {

/// A value that is cheap to copy: copies share one immutable object until one of them is edited.
///
/// A cache may key on `identity()` as long as it also keeps a copy of the value, which stops the address from being
/// reused and the object from being edited in place.
template <class T>
class Shared {
public:
    Shared() : object_(defaultObject()) {}
    Shared(T value) : object_(std::make_shared<T>(std::move(value))) {}
    // Moving copies, so that no `Shared` is ever left without an object.
    Shared(const Shared&) = default;
    Shared& operator=(const Shared&) = default;

    const T& operator*() const { return *object_; }
    const T* operator->() const { return object_.get(); }

    /// Detaches from the other copies. The reference must not be used after this value is next copied.
    T& edit()
    {
        if (object_.use_count() > 1)
            object_ = std::make_shared<T>(*object_);
        else  // Another thread may have just dropped its copy; its reads must precede our writes.
            std::shared_ptr<T>(object_).reset();
        return *object_;
    }

    const void* identity() const { return object_.get(); }
    bool isSameObject(const Shared& other) const { return object_ == other.object_; }

    friend bool operator==(const Shared& a, const Shared& b) { return a.isSameObject(b) || *a == *b; }

private:
    static const std::shared_ptr<T>& defaultObject()
    {
        static const auto object = std::make_shared<T>();
        return object;
    }

    std::shared_ptr<T> object_;
};

}  // namespace vxm
