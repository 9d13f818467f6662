/*
 * Loads Qt's own Russian texts once, then starts the program in a fixed order: first the
 * single-instance claim, then the working folder's drive, and only when both pass the application
 * name, icon, font and main window. A refused start shows a message box and returns no window, so
 * the caller ends.
 */
#include "app/startup.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "prompt/prompter.h"
#include "ui/dialog_place.h"
#include "ui/file_path.h"
#include "ui/main_window.h"
#include "ui/texts.h"

// The resources of a static library are linked in only when named.
static void register_icon_resources() { Q_INIT_RESOURCE(icon); }

namespace tirel {

bool use_russian_toolkit_texts() {
  // Kept across calls so that a second call neither loads nor installs another translator; after a
  // failed load it stays null, and the next call tries again.
  static QTranslator* installed = nullptr;
  if (installed) return true;
  // Parented to the application object, which deletes it with itself.
  auto* toolkit = new QTranslator(QCoreApplication::instance());
  if (!toolkit->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete toolkit;
    return false;
  }
  QCoreApplication::installTranslator(toolkit);
  installed = toolkit;
  return true;
}

void tell_handover_failed(const QString& file) {
  // Loaded here as well, because this message can come before start_program has ever run.
  use_russian_toolkit_texts();
  prompter().message(nullptr, QMessageBox::Critical, QString::fromUtf8(text::kAlreadyRunningCaption),
                     QString::fromUtf8(text::kHandoverFailed).arg(QDir::toNativeSeparators(file)), QMessageBox::Ok);
}

QIcon program_icon() {
  register_icon_resources();
  QIcon icon;
  for (const char* size : {"16", "32", "48", "256"})
    icon.addFile(QStringLiteral(":/icons/tirel12-%1.png").arg(QLatin1String(size)));
  return icon;
}

std::unique_ptr<TForm1> start_program(SingleInstance& instance, const StartupOptions& options) {
  use_russian_toolkit_texts();
  // An empty problem means another copy holds the lock, so the stock message is shown; otherwise
  // the problem's own text says why the claim could not even be tried.
  if (!instance.acquire()) {
    const QString said = instance.problem().isEmpty() ? QString::fromUtf8(text::kAlreadyRunning) : instance.problem();
    prompter().message(nullptr, QMessageBox::Critical, QString::fromUtf8(text::kAlreadyRunningCaption), said,
                       QMessageBox::Ok);
    return nullptr;
  }
  QCoreApplication::setApplicationName(QString::fromUtf8(text::kAppTitle));
  QApplication::setWindowIcon(program_icon());

  // Without a classifier the drive counts as unknown, and that refuses the start just as any kind
  // other than fixed does.
  const DriveKind drive = options.classify ? options.classify(to_path(options.working_folder)) : DriveKind::unknown;
  if (drive != DriveKind::fixed) {
    QApplication::beep();
    prompter().message(nullptr, QMessageBox::Critical, QString::fromUtf8(text::kNotFixedDiskCaption),
                       QString::fromUtf8(text::kNotFixedDisk), QMessageBox::Ok);
    return nullptr;
  }

  use_program_font();
  auto main_window = std::make_unique<TForm1>(options.working_folder);
  main_window->create_dialogs();
  return main_window;
}

}  // namespace tirel
