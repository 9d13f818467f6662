// The working folder named with --workdir, as the menu entry starts the program in ~/Tirel12.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/file_handover.h"
#include "app/working_folder.h"
#include "runtime_folder.h"

namespace tirel {
namespace {

// Each word is converted from UTF-8, so non-ASCII arguments such as the folder name below come
// through intact.
QStringList words(std::initializer_list<const char*> list) {
  QStringList out;
  for (const char* w : list) out << QString::fromUtf8(w);
  return out;
}

TEST(WorkingFolder, OptionTakesTheNextWordOrTheRestAfterTheEqualsSign) {
  // Without the option, neither given nor missing_value is set.
  WorkdirArgument none = workdir_argument(words({"tirel12", "set.t12"}));
  EXPECT_FALSE(none.given);
  EXPECT_FALSE(none.missing_value);

  // The next word is taken verbatim; the "~" is left for expand_home.
  WorkdirArgument spaced = workdir_argument(words({"tirel12", "--workdir", "~/Tirel12", "set.t12"}));
  EXPECT_TRUE(spaced.given);
  EXPECT_EQ(spaced.folder, QStringLiteral("~/Tirel12"));

  // Everything after the equals sign is taken, including the space.
  WorkdirArgument joined = workdir_argument(words({"tirel12", "--workdir=/srv/радио 1"}));
  EXPECT_TRUE(joined.given);
  EXPECT_EQ(joined.folder, QString::fromUtf8("/srv/радио 1"));

  // An option at the end of the words and one followed by an empty "=" both count as missing a
  // value.
  EXPECT_TRUE(workdir_argument(words({"tirel12", "--workdir"})).missing_value);
  EXPECT_TRUE(workdir_argument(words({"tirel12", "--workdir="})).missing_value);
}

TEST(WorkingFolder, TheFolderAfterTheOptionIsNeverTakenForTheFile) {
  // The word after --workdir is consumed by the option, so a file is found only among the other
  // words, whether they come before or after it.
  EXPECT_EQ(file_argument(words({"tirel12", "--workdir", "~/Tirel12"})), QString());
  EXPECT_EQ(file_argument(words({"tirel12", "--workdir", "/w", "/sets/a.t12"})), QStringLiteral("/sets/a.t12"));
  EXPECT_EQ(file_argument(words({"tirel12", "/sets/a.t12", "--workdir", "/w"})), QStringLiteral("/sets/a.t12"));
}

// Only a lone "~" or a leading "~/" is expanded. "~other" and a tilde in the middle of a path stay
// as written.
TEST(WorkingFolder, TildeIsTheHomeFolderOnlyAtTheStart) {
  const QString home = QDir::homePath();
  EXPECT_EQ(expand_home(QStringLiteral("~")), home);
  EXPECT_EQ(expand_home(QStringLiteral("~/Tirel12")), home + QStringLiteral("/Tirel12"));
  EXPECT_EQ(expand_home(QStringLiteral("/opt/~/x")), QStringLiteral("/opt/~/x"));
  EXPECT_EQ(expand_home(QStringLiteral("~other/x")), QStringLiteral("~other/x"));
  EXPECT_EQ(expand_home(QStringLiteral("Tirel12")), QStringLiteral("Tirel12"));
}

class EnterWorkingFolder : public ::testing::Test {
 protected:
  // enter_working_folder changes the process's current folder, so the destructor restores it
  // before the next test runs.
  ~EnterWorkingFolder() override { QDir::setCurrent(before); }
  QString before = QDir::currentPath();
  QTemporaryDir scratch;
};

TEST_F(EnterWorkingFolder, MissingFoldersAreMadeAndEntered) {
  const QString folder = scratch.filePath(QString::fromUtf8("a/рабочая папка"));
  // An empty string means success. Both missing levels, "a" and the folder inside it, are created.
  EXPECT_EQ(enter_working_folder(folder), QString());
  EXPECT_EQ(QDir::currentPath(), folder);
  EXPECT_EQ(enter_working_folder(folder), QString());  // an existing one is simply entered
  EXPECT_EQ(QDir::currentPath(), folder);
}

TEST_F(EnterWorkingFolder, AFileInTheWayIsToldAndTheCurrentFolderStays) {
  QFile in_the_way(scratch.filePath(QStringLiteral("Tirel12")));
  ASSERT_TRUE(in_the_way.open(QIODevice::WriteOnly));
  in_the_way.close();
  EXPECT_EQ(enter_working_folder(in_the_way.fileName()),
            QString::fromUtf8("Не удаётся создать рабочую папку ") + in_the_way.fileName());
  // A path beneath a plain file cannot be created either, and the message names the full path that
  // was asked for.
  EXPECT_EQ(enter_working_folder(in_the_way.fileName() + QStringLiteral("/sub")),
            QString::fromUtf8("Не удаётся создать рабочую папку ") + in_the_way.fileName() + QStringLiteral("/sub"));
  EXPECT_EQ(QDir::currentPath(), before);
}

// The program itself, started as the menu entry starts it: a literal "~" that the program, not a
// shell, turns into the home folder.
TEST(WorkingFolderProgram, StartsInTheNamedFolderUnderHomeAndMakesItsFilesThere) {
  test::RuntimeFolder runtime;
  QTemporaryDir home, elsewhere;
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // HOME points to a temporary folder so that "~" expands there. The program starts in another
  // folder, so nothing it writes lands in the right place by accident.
  env.insert(QStringLiteral("HOME"), home.path());
  program.setProcessEnvironment(env);
  program.setWorkingDirectory(elsewhere.path());
  program.start(QStringLiteral(TIREL12_PROGRAM), {QStringLiteral("--workdir"), QStringLiteral("~/Tirel12")});
  ASSERT_TRUE(program.waitForStarted(5000));
  const QString folder = home.filePath(QStringLiteral("Tirel12"));
  const bool made = QTest::qWaitFor([&] { return QFileInfo::exists(folder + QStringLiteral("/config.ini")); }, 10000);
  // The program is killed before the assertion, so a failed wait still does not leave it running.
  program.kill();
  program.waitForFinished(5000);
  ASSERT_TRUE(made);
  EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/Save")).isDir());
  EXPECT_TRUE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST(WorkingFolderProgram, OptionWithoutAFolderIsAUsageError) {
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(TIREL12_PROGRAM), {QStringLiteral("--workdir")});
  ASSERT_TRUE(program.waitForFinished(10000));
  // A missing folder name gives exit code 2 and a message on stderr that names the option.
  EXPECT_EQ(program.exitCode(), 2);
  EXPECT_TRUE(QString::fromUtf8(program.readAllStandardError())
                  .contains(QString::fromUtf8("tirel12: после --workdir нужно имя рабочей папки\n")));
}

}  // namespace
}  // namespace tirel
