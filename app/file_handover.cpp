#include "app/file_handover.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <QtEndian>

#ifndef Q_OS_WIN
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "app/working_folder.h"

namespace tirel {
namespace {

// A path comes as its length (4 bytes, high byte first) and its UTF-8 bytes, so that any name
// the system allows arrives whole, newlines included. Nothing longer than this is a path.
constexpr quint32 kMaxPath = 1024 * 1024;
const QByteArray kTaken = QByteArrayLiteral("OK\n");

// The socket's other end runs as this user: nobody else gets our paths, and nobody else can
// make us open one.
bool peer_is_this_user(const QLocalSocket& peer) {
#ifdef Q_OS_WIN
  (void)peer;
  return true;
#else
  struct ucred cred {};
  socklen_t len = sizeof cred;
  return ::getsockopt(static_cast<int>(peer.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 &&
         cred.uid == ::getuid();
#endif
}

// The socket file itself is this user's (a name another user made first is not ours to talk to).
bool socket_is_this_users(const QString& socket) {
#ifdef Q_OS_WIN
  (void)socket;
  return true;
#else
  struct stat st {};
  return ::lstat(QFile::encodeName(socket).constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::getuid();
#endif
}

}  // namespace

QString file_argument(const QStringList& arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a == QLatin1String(kWorkdirOption)) {
      ++i;  // the folder is not the file
      continue;
    }
    if (a.isEmpty() || a.startsWith(QLatin1Char('-'))) continue;
    return QFileInfo(a).absoluteFilePath();
  }
  return {};
}

QString handover_socket(const QString& instance_name) {
#ifdef Q_OS_WIN
  return QStringLiteral("tirel12-%1").arg(instance_name);
#else
  QString path = SingleInstance::lock_path(instance_name);
  if (path.isEmpty()) return {};
  if (path.endsWith(QLatin1String(".lock"))) path.chop(5);
  return path + QStringLiteral(".socket");
#endif
}

bool hand_over_file(const QString& socket, const QString& file, int wait_ms) {
  const QByteArray bytes = file.toUtf8();
  if (socket.isEmpty() || static_cast<quint64>(bytes.size()) > kMaxPath) return false;
  QByteArray message(4, '\0');
  qToBigEndian(static_cast<quint32>(bytes.size()), message.data());
  message += bytes;
  const QDeadlineTimer deadline(wait_ms);
  while (!deadline.hasExpired()) {
    QLocalSocket peer;
    if (socket_is_this_users(socket)) {
      peer.connectToServer(socket);
      if (peer.waitForConnected(500)) {
        if (!peer_is_this_user(peer)) return false;
        peer.write(message);
        QByteArray answer;
        while (!answer.contains('\n') &&
               peer.waitForReadyRead(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1))))
          answer += peer.readAll();
        answer += peer.readAll();
        return answer == kTaken;
      }
    }
    QThread::msleep(100);  // the running copy may not be listening yet
  }
  return false;
}

FileReceiver::FileReceiver(const QString& socket, std::function<void(const QString&)> open, QObject* parent)
    : QObject(parent), open_(std::move(open)) {
  if (socket.isEmpty()) return;
  // This copy holds the single-instance lock, so a socket left there belongs to a copy that died.
  QLocalServer::removeServer(socket);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  server_.listen(socket);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* peer = server_.nextPendingConnection()) take(peer);
  });
}

void FileReceiver::take(QLocalSocket* peer) {
  connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
  if (!peer_is_this_user(*peer)) {
    peer->abort();
    peer->deleteLater();
    return;
  }
  connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
    if (peer->bytesAvailable() < 4) return;
    const QByteArray head = peer->peek(4);
    const quint32 length = qFromBigEndian<quint32>(head.constData());
    if (length > kMaxPath) {
      peer->abort();
      return;
    }
    if (peer->bytesAvailable() < 4 + static_cast<qint64>(length)) return;
    peer->read(4);
    const QString file = QString::fromUtf8(peer->read(length));
    peer->write(kTaken);
    peer->flush();
    peer->disconnectFromServer();
    if (!file.isEmpty()) open_(file);
  });
}

}  // namespace tirel
