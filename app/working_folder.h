#pragma once
// The working folder named on the command line (`--workdir ~/Tirel12`, as the menu entry starts
// the program): "~" is the user's home, the folder is made when missing and becomes the current
// directory before the start-up checks it, so config.ini and Save/ go there.
#include <QString>
#include <QStringList>

namespace tirel {

inline constexpr const char* kWorkdirOption = "--workdir";

struct WorkdirArgument {
  bool given = false;          // the option is on the command line
  bool missing_value = false;  // it is the last word, with no folder after it
  QString folder;              // as written, "~" not yet expanded
};

// `--workdir FOLDER` or `--workdir=FOLDER`; the last one counts.
WorkdirArgument workdir_argument(const QStringList& arguments);

// "~" and "~/…" (on Windows also "~\…") are the home folder; any other path is left as it is.
QString expand_home(const QString& path);

// The folder of the user's own that a program started in its own folder works in: on Windows
// the program folder is not writable, so "Документы\Тирель-12" (made on first start) is used.
// Empty when the current folder is to stay the working folder.
inline constexpr const char* kDocumentsFolderName = "Тирель-12";
QString default_working_folder(const QString& current, const QString& program_folder);

// Makes `folder` (with its parents) when missing and enters it. Empty when done, otherwise the
// message for the user, naming the folder.
[[nodiscard]] QString enter_working_folder(const QString& folder);

}  // namespace tirel
