#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace qingya {

[[noreturn]] void throw_null_reference();

// A shared pointer that throws when null is dereferenced, so that a slip reaches the error panel and not a crash.
template <class T>
class ref {
public:
    ref() = default;
    ref(std::nullptr_t) {}
    explicit ref(std::shared_ptr<T> pointer) : pointer_(std::move(pointer)) {}
    template <class U>
    requires std::convertible_to<U*, T*> ref(const ref<U>& other) : pointer_(other.shared()) {}

    T* operator->() const {
        if (!pointer_) throw_null_reference();
        return pointer_.get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return pointer_ != nullptr; }

    T* get() const { return pointer_.get(); }
    const std::shared_ptr<T>& shared() const { return pointer_; }

    friend bool operator==(const ref& a, const ref& b) { return a.get() == b.get(); }
    friend bool operator==(const ref& a, std::nullptr_t) { return !a; }

private:
    std::shared_ptr<T> pointer_;
};

template <class T, class... Args>
ref<T> make_ref(Args&&... args) {
    return ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// A reference to an owner. It keeps nothing alive and reads as null once its target is gone.
template <class T>
class back_ref {
public:
    back_ref() = default;
    back_ref(std::nullptr_t) {}
    back_ref(const ref<T>& target) : pointer_(target.shared()) {}

    ref<T> lock() const { return ref<T>(pointer_.lock()); }
    operator ref<T>() const { return lock(); }
    // Returns a ref, which holds the target for the length of the call made through it.
    ref<T> operator->() const { return lock(); }
    T& operator*() const { return *lock(); }
    explicit operator bool() const { return !pointer_.expired(); }
    T* get() const { return lock().get(); }

    friend bool operator==(const back_ref& a, const back_ref& b) { return a.get() == b.get(); }
    friend bool operator==(const back_ref& a, const ref<T>& b) { return a.get() == b.get(); }
    friend bool operator==(const back_ref& a, std::nullptr_t) { return !a; }

private:
    std::weak_ptr<T> pointer_;
};

// Base of a record that hands out references to itself. Such a record must have been made by make_ref.
template <class T>
struct self_ref : std::enable_shared_from_this<T> {
    ref<T> self() const { return ref<T>(std::const_pointer_cast<T>(this->shared_from_this())); }
};

}  // namespace qingya

template <class T>
struct std::hash<qingya::ref<T>> {
    std::size_t operator()(const qingya::ref<T>& value) const { return std::hash<T*>()(value.get()); }
};
