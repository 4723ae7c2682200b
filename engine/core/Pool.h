#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

namespace floe {

/// Memory for many small objects, on pages of its own that the system is asked to make large.
///
/// A frame that follows a drawn one finds the scene out of the cache, and then finding the pages
/// that its objects lie on costs as much as reading them. Objects made here lie together on a few
/// large pages, however much the rest of the heap was cut up by what came and went before. What
/// is given back waits for the next object of its size; the pages stay with the pool.
class Pool {
public:
    /// Larger objects, or ones aligned more strictly, are made on the heap.
    static constexpr std::size_t kLargest = 2048;
    static constexpr std::size_t kStrictest = 64;

    Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    /// Everything taken must have been given back.
    ~Pool();

    /// Throws `std::bad_alloc` when the system has no memory left. Thread-safe.
    void* take(std::size_t size, std::size_t alignment);
    /// With the size and alignment that it was taken with.
    void give(void* memory, std::size_t size, std::size_t alignment) noexcept;

    /// What is taken and not given back, as the pool rounds it.
    std::size_t usedBytes() const;
    /// What the pool has of the system.
    std::size_t heldBytes() const;

    /// Where nodes, their schedules and the state of their runs are made. It is never destroyed,
    /// since some of them may go only after `main` has returned.
    static Pool& scene();

private:
    struct Free {
        Free* next;
    };

    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kSizes = kLargest / kGrain;

    static bool isOwn(std::size_t size, std::size_t alignment) {
        return size <= kLargest && alignment <= kStrictest;
    }
    void addChunk();

    mutable std::mutex lock_;
    /// Of what was given back, by size: those aligned to `kGrain`, and those to `kStrictest`.
    std::array<std::array<Free*, kSizes>, 2> free_{};
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::vector<std::byte*> chunks_;
    std::size_t used_ = 0;
};

/// Memory from the scene's pool, unless the build looks for faults in memory: then it comes from
/// the heap, where the checks can see it.
void* takePooled(std::size_t size, std::size_t alignment);
void givePooled(void* memory, std::size_t size, std::size_t alignment) noexcept;

/// Objects of a class derived from this one are made in the scene's pool.
class Pooled {
public:
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* memory, std::size_t size) noexcept;
    static void operator delete(void* memory, std::size_t size,
                                std::align_val_t alignment) noexcept;
};

/// Gives a standard container the scene's pool.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}

    T* allocate(std::size_t count) {
        return static_cast<T*>(takePooled(count * sizeof(T), alignof(T)));
    }
    void deallocate(T* memory, std::size_t count) noexcept {
        givePooled(memory, count * sizeof(T), alignof(T));
    }
    bool operator==(const PoolAllocator&) const = default;
};

}  // namespace floe
