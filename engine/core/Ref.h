#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace floe {

template <class T>
class Ref;

/// Base of everything that is shared through `Ref`. Create such objects with `make`.
class Counted {
public:
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    bool isShared() const { return count_ > 1; }

protected:
    Counted() = default;
    virtual ~Counted() = default;

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);

    void hold() { ++count_; }
    void drop();
    std::shared_ptr<const bool> lifeSign();

    // Starts at 1 so that a constructor may hand out handles to its own object.
    int count_ = 1;
    std::shared_ptr<bool> alive_;
};

/// A handle that keeps its object alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) object_->Counted::hold();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) object_->Counted::drop();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const Ref&) const = default;
    bool operator==(const T* object) const { return object_ == object; }

private:
    T* object_ = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> handle(new T(std::forward<Args>(args)...));
    handle->Counted::drop();
    return handle;
}

/// A handle that turns null when its object goes. `T` may be only declared where one is held.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object), alive_(object ? object->Counted::lifeSign() : nullptr) {}
    template <class U>
    Weak(const Ref<U>& handle) : Weak(handle.get()) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace floe
