// The programming software of the Тирель-12 radio.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstring>

#include "blok/texts.h"

#include "app/file_handover.h"
#include "app/startup.h"
#include "app/working_folder.h"
#include "prompt/prompter.h"
#include "ui/main_window.h"
#include "ui/texts.h"

int main(int argc, char** argv) {
  // Answered before anything else: no lock, no window, no files.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("%s\n%s\n", tirel::blok_text::kProgramLine, tirel::blok_text::kVersionLine);
    return 0;
  }
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(tirel::text::kProgramUsage, stdout);
    return 0;
  }
  QApplication app(argc, argv);
  const tirel::WorkdirArgument workdir = tirel::workdir_argument(QCoreApplication::arguments());
  if (workdir.missing_value) {
    std::fputs(tirel::text::kWorkdirNeedsValue, stderr);
    std::fputs(tirel::text::kProgramUsage, stderr);
    return 2;
  }
  tirel::SingleInstance instance;
  // Started with a file while a copy runs: that copy opens it, and this one ends quietly.
  const QString file = tirel::file_argument(QCoreApplication::arguments());
  if (!file.isEmpty() && !instance.acquire() && instance.problem().isEmpty()) {
    if (tirel::hand_over_file(tirel::handover_socket(), file)) return 0;
    tirel::tell_handover_failed(file);
    return 1;
  }
  // The file was named from the folder the program was started in; the working folder comes after.
  QString folder = workdir.folder;
  if (!workdir.given) folder = tirel::default_working_folder(QDir::currentPath(), QCoreApplication::applicationDirPath());
  if (!folder.isEmpty()) {
    if (const QString refused = tirel::enter_working_folder(folder); !refused.isEmpty()) {
      tirel::prompter().message(nullptr, QMessageBox::Critical, QString::fromUtf8(tirel::text::kErrorCaption),
                                refused, QMessageBox::Ok);
      return 1;
    }
  }
  tirel::StartupOptions options;
  options.working_folder = QDir::currentPath();
  std::unique_ptr<TForm1> main_window = tirel::start_program(instance, options);
  if (!main_window) return 1;
  tirel::FileReceiver receiver(tirel::handover_socket(),
                               [w = main_window.get()](const QString& f) { w->open_from_outside(f); });
  main_window->show();
  if (!file.isEmpty()) main_window->open_from_outside(file);
  return app.exec();
}
