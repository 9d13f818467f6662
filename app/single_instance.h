#pragma once
// Only one copy of the program runs at a time. On Windows a named mutex; elsewhere a lock file
// per user in a folder only the user can enter (XDG_RUNTIME_DIR, or a private folder in /tmp),
// held with the system's file lock: it goes when the process goes, whatever the file holds.
#include <QString>

namespace tirel {

inline constexpr const char* kInstanceName = "{B2B9DD59-42A1-4623-AF89-ECC4614FBEBE}";

class SingleInstance {
 public:
  explicit SingleInstance(const QString& name = QString::fromLatin1(kInstanceName));
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when this copy is the only one; the claim lasts until the object is destroyed.
  bool acquire();
  // Why the claim could not even be tried (the lock folder is not the user's own, the lock file
  // cannot be made); empty when acquire() failed because another copy holds the lock.
  const QString& problem() const { return problem_; }

  // The user's private folder for the lock and the hand-over socket: XDG_RUNTIME_DIR, or
  // /tmp/tirel12-<uid> made with mode 0700. Empty, with `problem` told, when that folder
  // exists but is not a folder of this user's alone.
  static QString private_folder(QString* problem = nullptr);
  // The lock file used where there are no named mutexes.
  static QString lock_path(const QString& name);

 private:
  QString name_;
  QString problem_;
#ifdef Q_OS_WIN
  void* mutex_ = nullptr;
#else
  int fd_ = -1;
#endif
};

}  // namespace tirel
