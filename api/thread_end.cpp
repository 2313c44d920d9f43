#include "thread_end.h"

#include <pthread.h>

#include <new>
#include <system_error>

namespace {

constinit thread_local ThreadEnd* last_armed = nullptr;

}  // namespace

// A key's value tells the thread to run the hooks as it ends. The values of the first keys lie in
// the thread's own memory, so that setting one takes none.
void ThreadEnd::Arm() {
  static const pthread_key_t key = [] {
    pthread_key_t made;
    if (const int error = pthread_key_create(&made, &RunArmed)) {
      throw std::system_error(error, std::generic_category(), "cannot make a key for threads");
    }
    return made;
  }();
  if (armed_) return;
  if (!last_armed && pthread_setspecific(key, this) != 0) throw std::bad_alloc();
  next_ = last_armed;
  last_armed = this;
  armed_ = true;
}

// A hook armed while these run runs with them.
void ThreadEnd::RunArmed(void*) {
  while (ThreadEnd* hook = last_armed) {
    last_armed = hook->next_;
    hook->cleanup_(*hook);
  }
}
