/*
 * Reads the working folder from the command line, picks one on Windows when none is given and the
 * program was started in its own folder, then makes and enters it. Parsing only reports what it
 * found; only enter_working_folder touches the disk and changes the current directory.
 */
#include "app/working_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "ui/texts.h"

namespace tirel {

WorkdirArgument workdir_argument(const QStringList& arguments) {
  const QString option = QString::fromLatin1(kWorkdirOption);
  const QString with_value = option + QLatin1Char('=');
  WorkdirArgument result;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a == option) {
      result.given = true;
      // `--workdir` as the last word has no value; any word after it, even one starting with '-',
      // is taken as the folder.
      result.missing_value = i + 1 >= arguments.size();
      result.folder = result.missing_value ? QString() : arguments[++i];
    } else if (a.startsWith(with_value)) {
      result.given = true;
      result.folder = a.mid(with_value.size());
      result.missing_value = result.folder.isEmpty();
    }
  }
  return result;
}

QString expand_home(const QString& path) {
  if (path == QLatin1String("~")) return QDir::homePath();
  // "~/a" becomes the home path followed by "/a"; "~name" is left as written.
  if (path.startsWith(QLatin1String("~/"))) return QDir::homePath() + path.mid(1);
#ifdef Q_OS_WIN
  if (path.startsWith(QLatin1String("~\\"))) return QDir::homePath() + QDir::fromNativeSeparators(path.mid(1));
#endif
  return path;
}

QString default_working_folder(const QString& current, const QString& program_folder) {
#ifdef Q_OS_WIN
  const auto same = [](const QString& a, const QString& b) {
    return QDir::cleanPath(QDir::fromNativeSeparators(a)).compare(QDir::cleanPath(QDir::fromNativeSeparators(b)),
                                                                 Qt::CaseInsensitive) == 0;
  };
  // Compared case-insensitively after separators are unified and the paths cleaned, so "C:\Prog\"
  // and "c:/prog" are the same folder.
  if (!same(current, program_folder)) return {};
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty()) documents = QDir::homePath();
  return QDir(documents).filePath(QString::fromUtf8(kDocumentsFolderName));
#else
  // Elsewhere the folder the program is started from is the working folder, as documented.
  (void)current;
  (void)program_folder;
  return {};
#endif
}

QString enter_working_folder(const QString& folder) {
  // A relative folder is taken against the current directory, so "Save" given while in /home/u
  // becomes /home/u/Save.
  const QString path = QDir::cleanPath(QDir::current().absoluteFilePath(expand_home(folder)));
  const QString shown = QDir::toNativeSeparators(path);
  if (!QFileInfo(path).isDir() && !QDir().mkpath(path))
    return QString::fromUtf8(text::kWorkdirNotMade).arg(shown);
  if (!QFileInfo(path).isDir() || !QDir::setCurrent(path))
    return QString::fromUtf8(text::kWorkdirNotEntered).arg(shown);
  return {};
}

}  // namespace tirel
