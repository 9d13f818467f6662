#pragma once
// Bytes for the window's set that no control of the window writes: a file made elsewhere, a
// radio's own values.
#include <QString>

#include "ui/main_window.h"

namespace tirel::test {

// As one step of the set, which announces it like any edit.
template <class Change>
void poke(TForm1& w, Change&& change) {
  w.set().edit(QStringLiteral("test"), [&](Blok& b) { change(b); });
}

// A whole set put in place as an opened file is: unmodified, with a new history, same name.
inline void put(TForm1& w, const Blok& b) { w.set().start(b, w.set().name()); }

}  // namespace tirel::test
