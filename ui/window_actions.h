#pragma once
// Every command of the main window's menus and tool bar in one table: the menu it stands in, its
// text with the underlined letter, its keys, icon and tool-bar hint, and when it can be chosen.
// The window builds its menus and tool bar from this table alone; a new command is a row here.
#include <QKeyCombination>
#include <functional>
#include <optional>
#include <vector>

#include "ui/tool_icons.h"

class TForm1;

namespace tirel {

// The menu bar's entries in their order; `bar` is an item of the bar itself that runs at once.
enum class WindowMenu { file, edit, operations, options, bar, help };

struct WindowAction {
  const char* name;  // the action's object name: "N2" after the original menu item, or a word
  WindowMenu menu;
  const char* text;
  int letter;  // position of the underlined letter in `text`
  std::function<void(TForm1&)> run;
  std::vector<QKeyCombination> keys = {};  // the first is the one the menu shows
  std::optional<ToolIcon> icon = std::nullopt;
  const char* tool_hint = nullptr;  // also a button of the tool bar, with this hint
  int tool_group = 0;               // buttons of different groups stand apart
  bool separator_before = false;
  std::function<bool(const TForm1&)> enabled = nullptr;  // none: always
};

// The top-level menus' texts and underlined letters, in the order of WindowMenu (the bar's own
// item has none). The letters lie on the keys F, G, J, W and V, so that Alt and the same key
// opens a menu whichever layout is on.
struct MenuTitle {
  const char* text;
  int letter;
};
const MenuTitle& menu_title(WindowMenu menu);

const std::vector<WindowAction>& window_actions();

}  // namespace tirel
