#pragma once
#include <stdexcept>
#include <string>

namespace eng {

class SingletonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every singleton type registers here on first creation so that tests can drop them all
// between cases.
class SingletonRegistry {
public:
    static void Register(void (*reset)());
    // Destroys every singleton instance; the next access creates a fresh one.
    static void ResetAll();
};

// A lazily created process-wide instance: the first Instance() creates it; constructing a
// second one while the first lives throws SingletonException. T derives from Singleton<T>,
// is default-constructible and names itself with `static const char* TypeName()`.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!instance_) {
            new T();  // the constructor below publishes the instance
            SingletonRegistry::Register(&ResetForTest);
        }
        return *static_cast<T*>(instance_);
    }
    static T* Existing() { return static_cast<T*>(instance_); }
    static void ResetForTest() { delete instance_; }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() {
        if (instance_) {
            throw SingletonException("This " + std::string(T::TypeName()) + " Singleton Instance is not null !!!");
        }
        instance_ = this;  // the derived part is not built yet: cast only on access
    }
    virtual ~Singleton() {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline Singleton* instance_ = nullptr;
};

}  // namespace eng
