#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <new>

#include "command_line.h"
#include "output.h"

namespace {

// Room held from the start and given back as memory first runs out, so that the exception that
// says so, and the unwinding after it, find the little that they take. The C library makes the
// exception, and takes no less than 1 MiB at a time once its heap cannot grow.
constexpr std::size_t kReserve = std::size_t{2} << 20;
std::atomic<void*> reserve = nullptr;

[[noreturn]] void GiveBackTheReserve() {
  if (void* room = reserve.exchange(nullptr)) munmap(room, kReserve);
  throw std::bad_alloc();
}

}  // namespace

int main(int argc, char** argv) {
  // Every thread takes its blocks from the one heap, which grows as it is used, rather than from a
  // heap of its own, for each of which the C library would reserve 64 MiB of address space, and
  // twice that while it makes one: a sweep of many threads would then need far more room under a
  // limit on the address space than it uses. What is made and dropped most, small blocks, each
  // thread keeps apart in any case (small_blocks.cpp).
  mallopt(M_ARENA_MAX, 1);
  void* const room = mmap(nullptr, kReserve, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (room == MAP_FAILED) {
    std::cerr << runner::kOutOfMemory;
    return 2;
  }
  reserve = room;
  std::set_new_handler(GiveBackTheReserve);

  // A write past the limit on a file's size then fails with its reason, as every other failed write
  // does, rather than ending the program without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  runner::FileOutput output(STDOUT_FILENO);
  std::streambuf* const standard = std::cout.rdbuf(&output);
  int status = 2;
  try {
    status = runner::RunCommandLine({argv, argv + argc}, std::cout, std::cerr);
  } catch (const std::bad_alloc&) {  // before the command's words were had
    std::cerr << runner::kOutOfMemory;
  }
  std::cout.rdbuf(standard);
  return status;
}
