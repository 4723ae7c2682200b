/*
 * Hands out blocks of up to 2048 bytes from 2 MiB chunks and passes larger or more strictly
 * aligned requests to the heap. A block comes from the free list of its rounded size, or else from
 * the rest of the newest chunk, and goes back to that same list. No size is stored beside a block,
 * so `give` finds the list from its arguments, which must equal those of `take`. One mutex guards
 * all of this state.
 */
#include "core/Pool.h"

#include <sys/mman.h>

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define FLOEGLIDE_CHECKS_MEMORY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FLOEGLIDE_CHECKS_MEMORY 1
#endif
#endif

namespace floe {
namespace {

/// One large page.
constexpr std::size_t kChunk = std::size_t{2} << 20;

std::size_t roundUp(std::size_t value, std::size_t step) {
    return (value + step - 1) / step * step;
}

std::byte* roundUp(std::byte* pointer, std::size_t step) {
    const auto address = reinterpret_cast<std::uintptr_t>(pointer);
    return pointer + (roundUp(address, step) - address);
}

/// Back to the heap, telling it the size where the compiler lets us.
void release(void* memory, [[maybe_unused]] std::size_t size, std::size_t alignment) noexcept {
#if __cpp_sized_deallocation
    ::operator delete (memory, size, std::align_val_t{alignment});
#else
    ::operator delete (memory, std::align_val_t{alignment});
#endif
}

}  // namespace

// The free lists need no walk, since their links lie inside the chunks.
Pool::~Pool() {
    assert(used_ == 0);
    for (std::byte* chunk : chunks_) munmap(chunk, kChunk);
}

void* Pool::take(std::size_t size, std::size_t alignment) {
    if (!isOwn(size, alignment)) return ::operator new (size, std::align_val_t{alignment});
    const bool strict = alignment > kGrain;
    // With alignment 16, 100 bytes become 112 and use list 6 of the first row; with alignment 32
    // they become 128 and use list 7 of the second. Size 0 becomes 16, which keeps the index from
    // falling below 0.
    const std::size_t rounded =
        roundUp(std::max<std::size_t>(size, 1), strict ? kStrictest : kGrain);
    const std::lock_guard hold(lock_);
    used_ += rounded;
    Free*& given = free_[strict][rounded / kGrain - 1];
    if (given) return std::exchange(given, given->next);
    // Taken in turn from a fresh chunk, objects made together lie together.
    next_ = next_ ? roundUp(next_, strict ? kStrictest : kGrain) : nullptr;
    if (!next_ || end_ - next_ < static_cast<std::ptrdiff_t>(rounded)) {
        try {
            addChunk();
        } catch (...) {
            // `used_` was raised before the chunk was there, so a failed take must lower it again.
            used_ -= rounded;
            throw;
        }
    }
    return std::exchange(next_, next_ + rounded);
}

void Pool::give(void* memory, std::size_t size, std::size_t alignment) noexcept {
    if (!memory) return;
    if (!isOwn(size, alignment)) {
        release(memory, size, alignment);
        return;
    }
    const bool strict = alignment > kGrain;
    const std::size_t rounded =
        roundUp(std::max<std::size_t>(size, 1), strict ? kStrictest : kGrain);
    const std::lock_guard hold(lock_);
    used_ -= rounded;
    Free*& given = free_[strict][rounded / kGrain - 1];
    // The link is written over the dead object; even the smallest block, 16 bytes, has room for
    // it. The last block given back is the first to be taken again.
    given = ::new (memory) Free{given};
}

std::size_t Pool::usedBytes() const {
    const std::lock_guard hold(lock_);
    return used_;
}

std::size_t Pool::heldBytes() const {
    const std::lock_guard hold(lock_);
    return chunks_.size() * kChunk;
}

void Pool::addChunk() {
    // Twice a chunk's size, so that one aligned to its size lies within; the rest goes back.
    void* mapped =
        mmap(nullptr, 2 * kChunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    auto* const start = static_cast<std::byte*>(mapped);
    std::byte* const chunk = roundUp(start, kChunk);
    // If the mapping starts 4096 bytes past a 2 MiB boundary, 2 MiB less 4096 goes back in front
    // and 4096 behind. The part behind is never empty, as `chunk` lies less than `kChunk` past
    // `start`, so only the front needs a test.
    if (chunk > start) munmap(start, chunk - start);
    munmap(chunk + kChunk, start + 2 * kChunk - chunk - kChunk);
    try {
        chunks_.push_back(chunk);
    } catch (...) {
        munmap(chunk, kChunk);
        throw;
    }
#ifdef MADV_HUGEPAGE
    // Only a wish: where the system has no large page free, it maps small ones as usual.
    madvise(chunk, kChunk, MADV_HUGEPAGE);
#endif
    // Set last, so that a failure above leaves the pool on its former chunk.
    next_ = chunk;
    end_ = chunk + kChunk;
}

Pool& Pool::scene() {
    static Pool* const pool = new Pool;
    return *pool;
}

#ifdef FLOEGLIDE_CHECKS_MEMORY

void* takePooled(std::size_t size, std::size_t alignment) {
    return ::operator new (size, std::align_val_t{alignment});
}

void givePooled(void* memory, std::size_t size, std::size_t alignment) noexcept {
    release(memory, size, alignment);
}

#else

void* takePooled(std::size_t size, std::size_t alignment) {
    return Pool::scene().take(size, alignment);
}

void givePooled(void* memory, std::size_t size, std::size_t alignment) noexcept {
    Pool::scene().give(memory, size, alignment);
}

#endif

void* Pooled::operator new(std::size_t size) {
    return takePooled(size, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
}

void* Pooled::operator new(std::size_t size, std::align_val_t alignment) {
    return takePooled(size, static_cast<std::size_t>(alignment));
}

// Deleting through a base class needs a virtual destructor there; without one `size` is not that
// of the whole object, and the wrong list is chosen.
void Pooled::operator delete(void* memory, std::size_t size) noexcept {
    givePooled(memory, size, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
}

void Pooled::operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept {
    givePooled(memory, size, static_cast<std::size_t>(alignment));
}

}  // namespace floe
