#include "app/single_instance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

#include "ui/texts.h"

namespace tirel {

SingleInstance::SingleInstance(const QString& name) : name_(name) {}

SingleInstance::~SingleInstance() {
#ifdef Q_OS_WIN
  if (mutex_) CloseHandle(static_cast<HANDLE>(mutex_));
#else
  // The file stays: removing it could let a copy that opened it just now lock a name no one sees.
  if (fd_ >= 0) ::close(fd_);
#endif
}

QString SingleInstance::private_folder(QString* problem) {
#ifdef Q_OS_WIN
  (void)problem;
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return runtime.isEmpty() ? QDir::tempPath() : runtime;
#else
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(runtime).exists()) return runtime;
  // The shared temporary folder is anyone's: a folder of our own in it, which no other user can
  // have made first under our id without it showing as theirs.
  const QString folder = QDir(QDir::tempPath()).filePath(QStringLiteral("tirel12-%1").arg(::getuid()));
  const QByteArray native = QFile::encodeName(folder);
  ::mkdir(native.constData(), 0700);
  struct stat st {};
  const bool ours = ::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
                    (st.st_mode & 077) == 0;
  if (ours) return folder;
  if (problem) *problem = QString::fromUtf8(text::kLockFolderNotPrivate).arg(folder);
  return {};
#endif
}

QString SingleInstance::lock_path(const QString& name) {
  const QString folder = private_folder();
  return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("tirel12-%1.lock").arg(name));
}

bool SingleInstance::acquire() {
#ifdef Q_OS_WIN
  if (mutex_) return true;
  HANDLE h = CreateMutexW(nullptr, TRUE, reinterpret_cast<LPCWSTR>(name_.utf16()));
  if (!h) return false;
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(h);
    return false;
  }
  mutex_ = h;
  return true;
#else
  if (fd_ >= 0) return true;
  problem_.clear();
  const QString folder = private_folder(&problem_);
  if (folder.isEmpty()) return false;
  const QString path = QDir(folder).filePath(QStringLiteral("tirel12-%1.lock").arg(name_));
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    problem_ = QString::fromUtf8(text::kLockNotMade).arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  // The system's lock belongs to the open file and ends with the process: what the file holds
  // (empty, garbled, another program's) never decides whether a copy runs.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  const QByteArray pid = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
  if (::ftruncate(fd, 0) == 0 && ::write(fd, pid.constData(), static_cast<size_t>(pid.size())) < 0) {
    // The number is for people looking at the file; the lock holds without it.
  }
  fd_ = fd;
  return true;
#endif
}

}  // namespace tirel
