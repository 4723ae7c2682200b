// Loses a block on purpose: a sanitized build must still report it at exit.
#include <cstdio>
#include <cstdlib>

int main() {
    void* volatile lost = std::malloc(4242);
    std::printf("lost a block at %p\n", lost);
    lost = nullptr;
    return 0;
}
