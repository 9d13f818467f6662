// Program start: one copy only, a fixed disk only, and what a refused start leaves behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include "app/startup.h"
#include "runtime_folder.h"
#include "scripted_prompter.h"
#include "ui/main_window.h"

namespace tirel {
namespace {

using test::RuntimeFolder;

// options() points start_program at the temporary working folder. Its classify function records
// the path it was asked about and reports whatever drive kind the test chose, so any kind of disk
// can be pretended.
class Startup : public ::testing::Test {
 protected:
  StartupOptions options(DriveKind kind = DriveKind::fixed) {
    StartupOptions o;
    o.working_folder = work.path();
    // kind is captured by value, and this is captured for asked_about.
    o.classify = [kind, this](const std::filesystem::path& p) {
      asked_about = QString::fromStdString(p.string());
      return kind;
    };
    return o;
  }

  RuntimeFolder runtime;
  QTemporaryDir work;
  // Collects the messages start_program shows; the tests check their caption, text and icon.
  test::ScriptedPrompter prompter;
  QString asked_about;
};

TEST_F(Startup, FirstCopyInAnEmptyFolderGetsItsWindowAndFolders) {
  SingleInstance instance;
  auto window = start_program(instance, options());
  ASSERT_NE(window, nullptr);
  // The drive check is asked about the working folder itself.
  EXPECT_EQ(asked_about, work.path());
  EXPECT_TRUE(QDir(work.filePath("Save")).exists());
  EXPECT_TRUE(QFileInfo::exists(work.filePath("config.ini")));
  EXPECT_NE(window->for_tests().Form11, nullptr);
  EXPECT_EQ(window->pos(), QPoint(10, 10));
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(QCoreApplication::applicationName(), QString::fromUtf8("ПО Тирель-12"));
  // The title bar and the task bar show the radio, drawn for each size they ask for.
  EXPECT_EQ(QApplication::windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {256, 256}}));
}

TEST_F(Startup, MessageBoxButtonsAndFileDialogsSpeakRussian) {
  // These are lambdas so that the translations are looked up only after start_program has set up
  // the language.
  const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
  const auto save = [] { return QCoreApplication::translate("QFileDialog", "File &name:"); };
  SingleInstance instance;
  auto window = start_program(instance, options());
  ASSERT_NE(window, nullptr);
  if (!use_russian_toolkit_texts()) GTEST_SKIP() << "Qt's Russian translations (qt6-translations-l10n) are not installed";
  // The ampersand is removed before comparing, because a translation may place the shortcut marker
  // elsewhere.
  EXPECT_EQ(yes().remove(QLatin1Char('&')), QString::fromUtf8("Да"));
  // Only a change from the English text is required, not any particular translation.
  EXPECT_NE(save(), QStringLiteral("File &name:"));
}

TEST_F(Startup, FolderNotOnAFixedDiskIsRefusedAndNothingIsCreated) {
  for (DriveKind kind : {DriveKind::removable, DriveKind::network, DriveKind::optical, DriveKind::ram,
                         DriveKind::unknown}) {
    // Each kind gets a fresh instance. The previous one is destroyed at the end of its round, so
    // its lock does not refuse the next start.
    SingleInstance instance;
    prompter.messages.clear();
    auto window = start_program(instance, options(kind));
    EXPECT_EQ(window, nullptr);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].caption, QString::fromUtf8("ОШИБКА ОТКРЫТИЯ ПРОГРАММЫ"));
    EXPECT_EQ(prompter.messages[0].text,
              QString::fromUtf8("Программа запущена со сменного носителя информации! Перенесите программу на "
                                "жесткий диск и запустите. "));
    EXPECT_EQ(prompter.messages[0].icon, QMessageBox::Critical);
    // Neither the Save folder nor config.ini may be left behind.
    EXPECT_TRUE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
  }
}

TEST_F(Startup, SecondClaimInOneProcessIsRefusedUntilTheFirstEnds) {
  auto first = std::make_unique<SingleInstance>();
  ASSERT_TRUE(first->acquire());
  SingleInstance second;
  EXPECT_FALSE(second.acquire());
  EXPECT_EQ(start_program(second, options()), nullptr);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, QString::fromUtf8("Программа уже запущена!"));
  EXPECT_EQ(prompter.messages[0].caption, QString::fromUtf8("Ошибка"));
  EXPECT_EQ(prompter.messages[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(asked_about.isEmpty());  // refused before anything else
  EXPECT_TRUE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
  // Releasing the first claim lets the same second object succeed.
  first.reset();
  EXPECT_TRUE(second.acquire());
}

// A running program in another process refuses this start; once it has crashed (killed), its
// lock does not keep the program from starting again.
TEST_F(Startup, RunningProgramRefusesASecondCopyAndACrashedOneDoesNot) {
  // The spawned program gets a folder of its own, apart from the work folder that the in-process
  // starts use.
  QTemporaryDir other_work;
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(env);
  program.setWorkingDirectory(other_work.path());
  program.start(QStringLiteral(TIREL12_PROGRAM), {});
  ASSERT_TRUE(program.waitForStarted(5000));
  // The program's config.ini appears once its window exists, long after it took the lock.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(other_work.filePath("config.ini")); }, 10000));

  {
    // The block ends this instance before the program is killed.
    SingleInstance instance;
    EXPECT_EQ(start_program(instance, options()), nullptr);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, QString::fromUtf8("Программа уже запущена!"));
  }
  EXPECT_EQ(program.state(), QProcess::Running);  // the first copy is unaffected

  // Killing the process stands for a crash, so the lock is never released in an orderly way.
  program.kill();
  ASSERT_TRUE(program.waitForFinished(5000));
  SingleInstance instance;
  EXPECT_TRUE(instance.acquire());
}

// Without XDG_RUNTIME_DIR (su, cron, some remote sessions) the lock lives in a folder of the
// user's own inside the temporary folder (TMPDIR here, so the test has one of its own).
class SharedTemp : public ::testing::Test {
 protected:
  // Keeps the old values so that the destructor can put them back. The temporary folder is made
  // open to everyone with the sticky bit, and TMPDIR points there.
  SharedTemp() : old_runtime_(qgetenv("XDG_RUNTIME_DIR")), old_tmp_(qgetenv("TMPDIR")) {
    qunsetenv("XDG_RUNTIME_DIR");
    ::chmod(QFile::encodeName(tmp.path()).constData(), 01777);  // like /tmp
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
  }
  ~SharedTemp() override {
    restore("XDG_RUNTIME_DIR", old_runtime_);
    restore("TMPDIR", old_tmp_);
  }
  // A null value is taken to mean the variable was unset, so it is removed again rather than set
  // to an empty value.
  static void restore(const char* name, const QByteArray& value) {
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
  // Runs `command` as another user (nobody), as the permission tests do; false when that is not
  // possible here.
  static bool as_other_user(const QStringList& command) {
    // Switching users needs root, and a non-zero exit of setpriv or of the command also gives
    // false.
    if (::geteuid() != 0) return false;
    return QProcess::execute(QStringLiteral("setpriv"),
                             QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", "--"} + command) == 0;
  }
  // The per-user folder, tirel12-<uid>, in which the program keeps its lock when XDG_RUNTIME_DIR
  // is absent.
  QString own_folder() const { return tmp.filePath(QStringLiteral("tirel12-%1").arg(::getuid())); }

  QTemporaryDir tmp;
  QTemporaryDir work;
  test::ScriptedPrompter prompter;

 private:
  QByteArray old_runtime_, old_tmp_;
};

TEST_F(SharedTemp, AnotherUsersFilesAtTheOldNamesDoNotStopTheProgram) {
  // These are the lock and socket names lying directly in the temporary folder, each carrying the
  // instance name and this user's uid.
  const QString old_lock = tmp.filePath(QStringLiteral("tirel12-%1-%2.lock").arg(kInstanceName).arg(::getuid()));
  const QString old_socket = tmp.filePath(QStringLiteral("tirel12-%1-%2.socket").arg(kInstanceName).arg(::getuid()));
  if (!as_other_user({"touch", old_lock, old_socket})) GTEST_SKIP() << "needs root and setpriv for a second user";

  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
  env.insert(QStringLiteral("TMPDIR"), tmp.path());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(env);
  program.setWorkingDirectory(work.path());
  program.start(QStringLiteral(TIREL12_PROGRAM), {});
  ASSERT_TRUE(program.waitForStarted(5000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(work.filePath("config.ini")); }, 10000))
      << "the program started: its window wrote config.ini";
  struct stat st {};
  // lstat does not follow a symlink, so the folder must be a real directory, mode 0700 and owned
  // by this user.
  ASSERT_EQ(::lstat(QFile::encodeName(own_folder()).constData(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(st.st_uid, ::getuid());
  EXPECT_TRUE(QFileInfo::exists(own_folder() + QStringLiteral("/tirel12-") + kInstanceName + QStringLiteral(".lock")));
  {
    SingleInstance second;
    EXPECT_FALSE(second.acquire());
    EXPECT_TRUE(second.problem().isEmpty()) << "refused because the program runs";
  }
  program.kill();
  program.waitForFinished(5000);
}

TEST_F(SharedTemp, AFolderOfAnotherUserOrOpenToOthersIsRefusedAndSaysSo) {
  ASSERT_TRUE(QDir().mkdir(own_folder()));
  ::chmod(QFile::encodeName(own_folder()).constData(), 0755);
  {
    SingleInstance instance;
    // SharedTemp has no options() helper, so the options are built here with a classify function
    // that always says fixed.
    EXPECT_EQ(start_program(instance, StartupOptions{work.path(), [](const std::filesystem::path&) {
                                                       return DriveKind::fixed;
                                                     }}),
              nullptr);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].caption, QString::fromUtf8("Ошибка"));
    EXPECT_EQ(prompter.messages[0].text,
              QStringLiteral("Папка ") + own_folder() +
                  QStringLiteral(" принадлежит другому пользователю или открыта для других: в ней нельзя проверить, "
                                 "не запущена ли программа. Удалите эту папку или задайте переменную XDG_RUNTIME_DIR."));
  }
  // Once the open folder is gone, one owned by the other user takes its place. It is refused as
  // well, and the reason names the folder.
  ASSERT_TRUE(QDir().rmdir(own_folder()));
  if (!as_other_user({"mkdir", "-m", "700", own_folder()})) GTEST_SKIP() << "needs root and setpriv for a second user";
  SingleInstance instance;
  EXPECT_FALSE(instance.acquire());
  EXPECT_TRUE(instance.problem().startsWith(QStringLiteral("Папка ") + own_folder()));
}

// The system's lock ends with the process that held it; what the lock file holds does not count.
TEST_F(Startup, AnEmptyOrGarbledLockFileDoesNotStopTheProgram) {
  // The lock path must lie in the test's runtime folder, so the file written here is the one that
  // acquire uses.
  const QString lock = SingleInstance::lock_path(QString::fromLatin1(kInstanceName));
  ASSERT_TRUE(lock.startsWith(runtime.path() + QLatin1Char('/')));
  for (const QByteArray& contents : {QByteArray(), QByteArray("\x01\xff garbage\n\n12x\n")}) {
    QFile f(lock);
    // Each round truncates the file and writes new contents. The instance from the previous round
    // is gone by then, so only the file's contents could get in the way.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contents);
    f.close();
    SingleInstance instance;
    EXPECT_TRUE(instance.acquire());
  }
}

}  // namespace
}  // namespace tirel
