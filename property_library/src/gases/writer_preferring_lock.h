// A reader/writer lock that lets no new reader in while a writer waits, so
// that a writer's wait is bounded by the readers already inside, however
// many keep coming (the default lock lets them in, and can starve a writer).
// A reader must not take it twice: a writer waiting between
// the two would block the second. Usable with std::shared_lock and
// std::unique_lock.
#pragma once

#include <pthread.h>

namespace tulkvr6::gases {

class WriterPreferringLock {
 public:
  WriterPreferringLock() noexcept {
    pthread_rwlockattr_t attributes;
    pthread_rwlockattr_init(&attributes);
    pthread_rwlockattr_setkind_np(&attributes, PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP);
    pthread_rwlock_init(&lock_, &attributes);
    pthread_rwlockattr_destroy(&attributes);
  }
  ~WriterPreferringLock() { pthread_rwlock_destroy(&lock_); }
  WriterPreferringLock(const WriterPreferringLock&) = delete;
  WriterPreferringLock& operator=(const WriterPreferringLock&) = delete;

  void lock() noexcept { pthread_rwlock_wrlock(&lock_); }
  void unlock() noexcept { pthread_rwlock_unlock(&lock_); }
  void lock_shared() noexcept { pthread_rwlock_rdlock(&lock_); }
  void unlock_shared() noexcept { pthread_rwlock_unlock(&lock_); }

 private:
  pthread_rwlock_t lock_;
};

}  // namespace tulkvr6::gases
