#pragma once
// The menus from the keyboard: the underlined letter of an item, and the top-level menus
// reached by Alt and that letter whichever keyboard layout is on, and by F10.
#include <QString>

class QMainWindow;

namespace tirel {

// `text` with its letter number `at` (0-based) underlined as the item's key letter.
QString marked(const char* text, int at);

// The Latin key on the same key cap as a Cyrillic letter of the Russian layout ('а' is on F);
// 0 for any other character.
int latin_key_of(QChar letter);

// With the Russian layout on, Alt and the underlined letter open a top-level menu as the toolkit
// does; with the Latin layout on, Alt and the same key do it too, and inside an open menu the
// key of an underlined letter runs its item. F10 opens the first menu.
void add_menu_bar_keys(QMainWindow* window);

}  // namespace tirel
