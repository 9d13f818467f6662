/*
 * Builds the window title from a SetName. A file's bare name comes first; without a file, the
 * origin's text is used. Either one goes into kTitleFormat together with the caption.
 */
#include "ui/set_name.h"

#include <QFileInfo>

#include "ui/qs.h"
#include "ui/texts.h"

namespace tirel {

QString window_title(const SetName& name) {
  QString shown;
  if (!name.file.isEmpty())
    shown = QFileInfo(name.file).fileName();
  else if (name.origin == SetName::Origin::radio)
    shown = qs(text::kTitleReadSet);
  else if (name.origin == SetName::Origin::created)
    shown = qs(text::kTitleNewSet);
  else
    shown = qs(text::kTitleUnnamed);
  return qs(text::kTitleFormat).arg(shown, qs(text::kMainCaption));
}

}  // namespace tirel
