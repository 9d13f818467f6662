// Start-up on Windows: one copy through the named mutex, the drive type of the folder, and the
// working folder of a program started in its own folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

#include "app/fixed_disk.h"
#include "app/single_instance.h"
#include "app/working_folder.h"

namespace tirel {
namespace {

TEST(StartupOnWindows, TheNamedMutexLetsOneCopyRunAndIsFreeAgainAfterIt) {
  {
    SingleInstance first;
    ASSERT_TRUE(first.acquire());
    SingleInstance second;
    EXPECT_FALSE(second.acquire()) << "the mutex exists already";
  }
  SingleInstance later;
  EXPECT_TRUE(later.acquire());
}

TEST(StartupOnWindows, AFixedDiskIsFixedAndAMissingDriveIsNot) {
  EXPECT_EQ(classify_drive(std::filesystem::path(L"C:\\windows")), DriveKind::fixed);
  EXPECT_EQ(classify_drive(std::filesystem::path(L"Q:\\nowhere")), DriveKind::unknown);
}

TEST(StartupOnWindows, StartedInItsOwnFolderTheProgramWorksInDocuments) {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  ASSERT_FALSE(documents.isEmpty());
  EXPECT_EQ(default_working_folder(QStringLiteral("C:\\Program Files\\Tirel12"),
                                   QStringLiteral("c:/program files/tirel12/")),
            QDir(documents).filePath(QStringLiteral("Тирель-12")));
  EXPECT_EQ(default_working_folder(QStringLiteral("C:\\Users\\radio\\Work"), QStringLiteral("C:/Program Files/Tirel12")),
            QString());
  EXPECT_EQ(expand_home(QStringLiteral("~\\Документы\\Тирель-12")),
            QDir::homePath() + QStringLiteral("/Документы/Тирель-12"));
}

}  // namespace
}  // namespace tirel
