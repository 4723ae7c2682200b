#pragma once

#include <utility>

namespace floe {

/// A service that is made on first use and lives until the game shuts down.
template <class Service>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static Service* getInstance() {
        if (!instance_) instance_ = new Service;
        return instance_;
    }

    static void deleteInstance() { delete std::exchange(instance_, nullptr); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline Service* instance_ = nullptr;
};

}  // namespace floe
