#pragma once
// Lets failing checks print Qt texts as text.
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
  for (const QString& s : l) *os << "\n  \"" << s.toStdString() << '"';
}
