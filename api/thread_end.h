// What a thread frees of its own as it ends.
#pragma once

#include <memory>
#include <utility>

// Runs a function as the thread that armed it ends, as the destructor of a thread_local object
// would. Such a destructor is registered on each thread as the object is first used, in memory
// that the C library allocates, and the program is ended on the spot when there is none. Arming
// this takes no memory, and the hook itself, a constinit thread_local, needs no destructor.
//
// The hooks of the first thread do not run: the process ends with it.
class ThreadEnd {
 public:
  constexpr explicit ThreadEnd(void (*cleanup)(ThreadEnd&)) : cleanup_(cleanup) {}
  ThreadEnd(const ThreadEnd&) = delete;
  ThreadEnd& operator=(const ThreadEnd&) = delete;

  // Runs the cleanup once, as this thread ends, before the hooks armed earlier. Throws
  // std::bad_alloc if the thread cannot be told.
  void Arm();
  // Whether this thread armed it; it stays armed once it has run, and arming it again does
  // nothing.
  bool armed() const { return armed_; }

 private:
  static void RunArmed(void*);

  void (*cleanup_)(ThreadEnd&);
  ThreadEnd* next_ = nullptr;  // armed before it
  bool armed_ = false;
};

// An object of the thread's own, made on its first need and destroyed as the thread ends: for a
// constinit thread_local.
template <class T>
class ThreadOwned : ThreadEnd {
 public:
  constexpr ThreadOwned() : ThreadEnd(&Destroy) {}

  // The object, made by `make`, which returns a std::unique_ptr to it, on the thread's first need;
  // null once the thread has ended.
  template <class Make>
  T* Get(Make make) {
    if (!object_ && !armed()) {
      std::unique_ptr<T> made = make();
      Arm();
      object_ = made.release();
    }
    return object_;
  }
  T* Get() {
    return Get([] { return std::make_unique<T>(); });
  }
  // Null until it is first needed, and once the thread has ended.
  T* Made() const { return object_; }

 private:
  static void Destroy(ThreadEnd& end) {
    delete std::exchange(static_cast<ThreadOwned&>(end).object_, nullptr);
  }

  T* object_ = nullptr;
};
