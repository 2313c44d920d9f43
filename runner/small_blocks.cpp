// The programs' allocator for small blocks, which a duel makes and drops by the thousand: a list of
// free blocks for each size, kept by each thread. Larger blocks, and all under the sanitizers, are
// left to malloc.
//
// Blocks are cut from slabs that are never given back, so memory stays at the most that was ever in
// use. A block freed by another thread than the one that made it joins the freeing thread's lists.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

#include <sys/mman.h>

namespace {

constexpr std::size_t kStep = 16;
constexpr std::size_t kLargest = 256;
constexpr std::size_t kSizes = kLargest / kStep;
constexpr int kSlabBits = 16;  // 64 KiB, aligned to their size
constexpr std::size_t kSlabSize = std::size_t{1} << kSlabBits;

// Which slabs are ours, and of which size: a byte for each slab of the 48-bit address space, in
// leaves of 2^16 slabs that are made on first need. 0 is none of ours.
constexpr int kLeafBits = 16;
constexpr int kRootBits = 48 - kSlabBits - kLeafBits;
using Leaf = std::atomic<std::uint8_t>[std::size_t{1} << kLeafBits];
constinit std::atomic<Leaf*> roots[std::size_t{1} << kRootBits] = {};

std::uintptr_t SlabOf(const void* block) {
  return reinterpret_cast<std::uintptr_t>(block) >> kSlabBits;
}

// The size class of the block's slab, from 1; 0 when malloc made it.
unsigned ClassOf(const void* block) {
  const std::uintptr_t slab = SlabOf(block);
  const std::uintptr_t root = slab >> kLeafBits;
  if (root >= std::size(roots)) return 0;
  const Leaf* leaf = roots[root].load(std::memory_order_acquire);
  return leaf ? (*leaf)[slab & ((1u << kLeafBits) - 1)].load(std::memory_order_relaxed) : 0;
}

bool Mark(const void* slab_start, unsigned size_class) {
  const std::uintptr_t slab = SlabOf(slab_start);
  std::atomic<Leaf*>& root = roots[slab >> kLeafBits];
  Leaf* leaf = root.load(std::memory_order_acquire);
  if (!leaf) {
    // Mapped rather than allocated, so that only the pages of slabs in use take memory.
    void* mapped =
        mmap(nullptr, sizeof(Leaf), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return false;
    auto* made = static_cast<Leaf*>(mapped);
    if (root.compare_exchange_strong(leaf, made, std::memory_order_acq_rel)) {
      leaf = made;
    } else {
      munmap(mapped, sizeof(Leaf));
    }
  }
  (*leaf)[slab & ((1u << kLeafBits) - 1)].store(static_cast<std::uint8_t>(size_class),
                                                std::memory_order_release);
  return true;
}

struct FreeBlock {
  FreeBlock* next;
};

struct SizeList {
  FreeBlock* free = nullptr;
  char* unused = nullptr;  // the rest of the last slab
  char* end = nullptr;
};

constinit thread_local SizeList lists[kSizes] = {};

// Slabs are cut from runs of address space that the system maps on first touch, so that the unused
// end of a slab costs no memory.
constexpr std::size_t kRunSize = 64 * kSlabSize;
std::mutex run_lock;
char* run_next = nullptr;
char* run_end = nullptr;

void* NewSlab() {
  const std::lock_guard lock(run_lock);
  if (run_next == run_end) {
    void* mapped = mmap(nullptr, kRunSize + kSlabSize, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kSlabSize - 1) & ~(kSlabSize - 1);
    if (aligned > start) munmap(mapped, aligned - start);
    const std::uintptr_t tail = start + kRunSize + kSlabSize - (aligned + kRunSize);
    if (tail > 0) munmap(reinterpret_cast<void*>(aligned + kRunSize), tail);
    run_next = reinterpret_cast<char*>(aligned);
    run_end = run_next + kRunSize;
  }
  void* slab = run_next;
  run_next += kSlabSize;
  return slab;
}

void* FromNewSlab(SizeList& list, unsigned size_class) {
  void* slab = NewSlab();
  if (!slab || !Mark(slab, size_class)) return nullptr;
  list.unused = static_cast<char*>(slab);
  list.end = list.unused + kSlabSize;
  void* block = list.unused;
  list.unused += size_class * kStep;
  return block;
}

// What the free list cannot give at once: a block from the rest of the last slab or a new one, or
// from malloc. Kept out of line, so that taking a free block costs a few instructions.
[[gnu::noinline]] void* AllocateOrThrow(std::size_t size) {
  for (;;) {
    void* block = nullptr;
    if (size > kLargest) {
      block = std::malloc(size);
    } else {
      const unsigned size_class = size == 0 ? 1 : static_cast<unsigned>((size + kStep - 1) / kStep);
      SizeList& list = lists[size_class - 1];
      const std::size_t bytes = size_class * kStep;
      if (FreeBlock* free = list.free) {
        list.free = free->next;
        block = free;
      } else if (static_cast<std::size_t>(list.end - list.unused) >= bytes) {
        block = list.unused;
        list.unused += bytes;
      } else {
        block = FromNewSlab(list, size_class);
      }
    }
    if (block) return block;
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

// A block of 1 to 256 bytes from its size's list of free blocks, if it has one.
inline void* Allocate(std::size_t size) {
  if (size - 1 < kLargest) {
    SizeList& list = lists[(size - 1) / kStep];
    if (FreeBlock* block = list.free) {
      list.free = block->next;
      return block;
    }
  }
  return AllocateOrThrow(size);
}

void Push(SizeList& list, void* block) {
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = list.free;
  list.free = freed;
}

void Release(void* block) {
  if (!block) return;
  const unsigned size_class = ClassOf(block);
  if (size_class == 0) return std::free(block);
  Push(lists[size_class - 1], block);
}

// A block freed with the size that it was made with, as a sized delete gives it, goes to that
// size's list without its slab being looked up: a size of 1 to 256 bytes was always cut from a
// slab of its own class.
inline void ReleaseSized(void* block, std::size_t size) {
  if (size - 1 < kLargest && block) return Push(lists[(size - 1) / kStep], block);
  Release(block);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t size) noexcept { ReleaseSized(block, size); }
void operator delete[](void* block, std::size_t size) noexcept { ReleaseSized(block, size); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }

#endif
