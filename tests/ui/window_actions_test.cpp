// The window's commands as the actions table builds them: no key runs two commands, and what can
// be chosen follows the set's history and the compare marks.
#include "qstring_print.h"

#include <QAction>
#include <map>

#include "blok/default_blok.h"
#include "ui/window_actions.h"
#include "window_fixture.h"

namespace tirel::test {
namespace {

using WindowActions = WindowTest;

TEST_F(WindowActions, NoKeyRunsTwoCommands) {
  TForm1& w = open_window();
  std::map<QString, QString> owner;
  for (const WindowAction& row : window_actions()) {
    QAction* a = w.edit_action(row.name);
    ASSERT_NE(a, nullptr) << row.name;
    EXPECT_EQ(a->objectName(), QString::fromLatin1(row.name));
    for (const QKeySequence& k : a->shortcuts()) {
      const auto [it, fresh] = owner.emplace(k.toString(), QString::fromLatin1(row.name));
      EXPECT_TRUE(fresh) << k.toString().toStdString() << " is the key of " << it->second.toStdString() << " and " << row.name;
    }
  }
  EXPECT_EQ(owner.size(), 22u);
  // The keys that turn the pages and open the menus belong to no command.
  for (const char* key : {"Ctrl+Tab", "Ctrl+PgDown", "Ctrl+Shift+Tab", "Ctrl+PgUp", "F10"})
    EXPECT_EQ(owner.count(QString::fromLatin1(key)), 0u) << key;
}

TEST_F(WindowActions, WhatCanBeChosenFollowsTheHistory) {
  TForm1& w = open_window();
  QStringList disabled;
  for (const WindowAction& row : window_actions())
    if (!w.edit_action(row.name)->isEnabled()) disabled << QString::fromLatin1(row.name);
  EXPECT_EQ(disabled, (QStringList{"Undo", "Redo", "TakeValue", "ClearMarks"}));

  w.set().edit(QStringLiteral("уровень шумоподавителя"), [](Blok& b) { b[786] ^= 0x01; });
  EXPECT_TRUE(w.edit_action("Undo")->isEnabled());
  EXPECT_EQ(w.edit_action("Undo")->text(), QStringLiteral("&Отменить: уровень шумоподавителя"));
  EXPECT_FALSE(w.edit_action("Redo")->isEnabled());
  w.edit_action("Undo")->trigger();
  EXPECT_EQ(w.blok(), new_blok(1));
  EXPECT_FALSE(w.edit_action("Undo")->isEnabled());
  EXPECT_TRUE(w.edit_action("Redo")->isEnabled());
  EXPECT_EQ(w.edit_action("Redo")->text(), QStringLiteral("&Повторить: уровень шумоподавителя"));
}

}  // namespace
}  // namespace tirel::test
