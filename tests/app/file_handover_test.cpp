// A file named on the command line: a second copy hands it to the running one and ends
// quietly; the running copy started with a file listens for more.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <thread>

#include "app/file_handover.h"
#include "runtime_folder.h"

namespace tirel {
namespace {

// Starts the real program with XDG_RUNTIME_DIR set to this test's own runtime folder, so that its
// lock and hand-over socket live there. The working directory is a temporary folder, so a relative
// file name resolves inside it.
class FileHandover : public ::testing::Test {
 protected:
  void start(QProcess& program, const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(work.path());
    program.start(QStringLiteral(TIREL12_PROGRAM), args);
    ASSERT_TRUE(program.waitForStarted(5000));
  }

  test::RuntimeFolder runtime;
  QTemporaryDir work;
};

TEST_F(FileHandover, TheFileArgumentIsTheFirstThatIsNoOptionMadeAbsolute) {
  // With nothing but the program name, there is no file.
  EXPECT_EQ(file_argument({QStringLiteral("tirel12")}), QString());
  // The "--x" is skipped as an option, and an absolute path is taken as it stands, space and all.
  EXPECT_EQ(file_argument({QStringLiteral("tirel12"), QStringLiteral("--x"), QStringLiteral("/a/b c.t12")}),
            QStringLiteral("/a/b c.t12"));
  EXPECT_EQ(file_argument({QStringLiteral("tirel12"), QStringLiteral("set.t12")}),
            QDir::current().absoluteFilePath(QStringLiteral("set.t12")));
  EXPECT_TRUE(handover_socket().startsWith(runtime.path() + QStringLiteral("/tirel12-")));
}

TEST_F(FileHandover, ASecondCopyWithAFileHandsItToTheRunningOneAndEndsQuietly) {
  // The test holds the instance lock and listens itself, so the started program finds a copy
  // already running.
  SingleInstance running;
  ASSERT_TRUE(running.acquire());
  QStringList received;
  FileReceiver receiver(handover_socket(), [&](const QString& f) { received << f; });
  ASSERT_TRUE(receiver.listening());

  QProcess second;
  // The relative, non-ASCII name must arrive made absolute against the second copy's working
  // folder.
  start(second, {QString::fromUtf8("набор 1.t12")});
  ASSERT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 10000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(received, QStringList{work.filePath(QString::fromUtf8("набор 1.t12"))});
  EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("config.ini"))));  // it built no window
}

TEST_F(FileHandover, NoRunningCopyTakesNothing) {
  // Nobody listens, so the hand-over gives up after the 300 ms it is allowed.
  EXPECT_FALSE(hand_over_file(handover_socket(), QStringLiteral("/x.t12"), 300));
}

TEST_F(FileHandover, AProgramStartedWithAFileListensForTheNextOne) {
  QProcess program;
  start(program, {QStringLiteral("first.t12")});
  // config.ini shows that the program's window exists, so by then it is listening.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(work.filePath("config.ini")); }, 10000));
  EXPECT_TRUE(hand_over_file(handover_socket(), work.filePath(QStringLiteral("second.t12"))));
  EXPECT_EQ(program.state(), QProcess::Running);
  program.kill();
  program.waitForFinished(5000);
}

// A path goes as its length and its bytes: a newline or 60 000 characters arrive whole. A socket
// file that is not this user's gets no path at all.
TEST_F(FileHandover, AnyPathArrivesWholeAndOnlyThroughThisUsersSocket) {
  SingleInstance running;
  ASSERT_TRUE(running.acquire());
  QStringList received;
  FileReceiver receiver(handover_socket(), [&](const QString& f) { received << f; });
  ASSERT_TRUE(receiver.listening());
  const QStringList paths{QStringLiteral("/tmp/two\nlines.t12"),
                          QStringLiteral("/") + QString(60000, QLatin1Char('x')) + QStringLiteral(".t12")};
  for (const QString& path : paths) {
    bool taken = false;
    // The sender runs on its own thread so that this thread stays free to process events in
    // qWaitFor while the hand-over is under way.
    std::thread sender([&] { taken = hand_over_file(handover_socket(), path); });
    const qsizetype before = received.size();
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() > before; }, 5000));
    sender.join();
    EXPECT_TRUE(taken);
  }
  EXPECT_EQ(received, paths);

  // Everything after this line needs root to give the socket away; the first half has already run
  // by then.
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give the socket to another user";
  // The socket is given to user and group 65534, the same ids as_other_user switches to.
  ASSERT_EQ(::chown(QFile::encodeName(handover_socket()).constData(), 65534, 65534), 0);
  // taken starts out true, so the check below proves that hand_over_file returned false.
  bool taken = true;
  std::thread sender([&] { taken = hand_over_file(handover_socket(), QStringLiteral("/secret.t12"), 500); });
  // The wait is longer than the 500 ms the sender allows, so the sender has finished before it is
  // joined.
  QTest::qWait(700);
  sender.join();
  EXPECT_FALSE(taken);
  EXPECT_EQ(received, paths) << "nothing reached the running copy";
}

}  // namespace
}  // namespace tirel
