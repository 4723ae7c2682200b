#pragma once

namespace floe {

/// As a member, reports each construction and destruction of its class to the game manager's
/// hooks, which is the place to count or trace objects while debugging.
class ClassHook {
public:
    explicit ClassHook(const char* className);
    ClassHook(const ClassHook& other) : ClassHook(other.className_) {}
    ClassHook& operator=(const ClassHook&) = default;
    ~ClassHook();

private:
    const char* className_;
};

}  // namespace floe
