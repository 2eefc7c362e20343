#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace vantorel {

/// Base of everything that a `Ref` can point to. For the main thread only.
class Mortal {
public:
    /// Outlives its owner for as long as any handle points to it.
    struct Pulse {
        int holders = 1;
        bool alive = true;
        void release();
    };

    Mortal() = default;
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;
    virtual ~Mortal();

private:
    template <class>
    friend class Ref;
    Pulse* pulse_ = new Pulse;
};

/// Throws the fault of having used an empty handle of the given type.
[[noreturn]] void throwEmptyRef(const std::type_info& handle);

/// A checked handle. It reads as empty once its target is destroyed; using an empty one is a fault
/// that ends the current call (see `guarded`), never undefined behaviour.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : Ref(target, target ? static_cast<const Mortal*>(target)->pulse_ : nullptr) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    Ref(const Ref& other) : Ref(other.target_, other.pulse_) {}
    Ref(Ref&& other) noexcept
        : target_(other.target_), pulse_(std::exchange(other.pulse_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(target_, other.target_);
        std::swap(pulse_, other.pulse_);
        return *this;
    }
    ~Ref() {
        if (pulse_) pulse_->release();
    }

    /// The target, or null.
    T* get() const { return pulse_ && pulse_->alive ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) throwEmptyRef(typeid(Ref));
        return *target;
    }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    Ref(T* target, Mortal::Pulse* pulse) : target_(target), pulse_(pulse) {
        if (pulse_) ++pulse_->holders;
    }

    T* target_ = nullptr;
    Mortal::Pulse* pulse_ = nullptr;
};

} // namespace vantorel
