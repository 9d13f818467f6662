/*
 * Builds, once each, the static tables from which the main window makes its menus and tool bar:
 * the top-level menu titles and the list of every command. Both are function-local statics, so
 * each is filled on its first call and then handed out by const reference. Rows are grouped by
 * menu, and within a menu their order is the order the items appear. The `run` and `enabled`
 * lambdas capture nothing and reach the window only through the `TForm1` they are given, so the
 * table holds no window state.
 */
#include "ui/window_actions.h"

#include "ui/compare_view.h"
#include "ui/main_window.h"
#include "ui/texts.h"

namespace tirel {

const MenuTitle& menu_title(WindowMenu menu) {
  // The entries are indexed by the enum's value, so they must stay in `WindowMenu` order: file,
  // edit, operations, options, bar, help. Six entries cover the six enumerators; the bar's item
  // gets `{nullptr, 0}`. For example, `WindowMenu::options` is 3, which gives `{kMenuOptions, 2}`.
  static const MenuTitle titles[] = {
      {text::kMenuFile, 1},       {text::kEditMenu, 0}, {text::kMenuOperations, 0},
      {text::kMenuOptions, 2},    {nullptr, 0},         {text::kMenuHelp, 2},
  };
  // The index is not checked, so `menu` must be one of the six enumerators.
  return titles[static_cast<int>(menu)];
}

const std::vector<WindowAction>& window_actions() {
  using M = WindowMenu;
  // This is true only when a compare view exists and is active; `&&` skips `active()` when the
  // view is null. "TakeValue" and "ClearMarks" both use it, so they turn on and off together.
  const auto marks_shown = [](const TForm1& w) { return w.compare_view() && w.compare_view()->active(); };
  // Each row fills the `WindowAction` fields in their declared order, and any fields left out keep
  // their defaults. For example, "N6" sets letter 10 and the keys Ctrl+Shift+S, and gets no icon,
  // no tool hint, group 0, no separator and no `enabled`, so it can always be chosen. The tool
  // buttons fall into group 1 (new, open, save), group 2 (print) and group 3 (read, write).
  static const std::vector<WindowAction> actions = {
      {"N2", M::file, text::kMenuNew, 0, [](TForm1& w) { w.N2Click(); }, {Qt::CTRL | Qt::Key_N},
       ToolIcon::new_file, text::kToolNewFile, 1},
      {"N3", M::file, text::kMenuOpen, 0, [](TForm1& w) { w.N3Click(); }, {Qt::CTRL | Qt::Key_O}, ToolIcon::open,
       text::kToolOpenFile, 1},
      {"N5", M::file, text::kMenuSave, 0, [](TForm1& w) { w.N5Click(); }, {Qt::CTRL | Qt::Key_S}, ToolIcon::save,
       text::kToolSaveFile, 1, true},
      {"N6", M::file, text::kMenuSaveAs, 10, [](TForm1& w) { w.N6Click(); }, {Qt::CTRL | Qt::SHIFT | Qt::Key_S}},
      {"NCsvExport", M::file, text::kMenuCsvExport, 0, [](TForm1& w) { w.CsvExportClick(); },
       {Qt::CTRL | Qt::Key_E}, std::nullopt, nullptr, 0, true},
      {"NCsvImport", M::file, text::kMenuCsvImport, 0, [](TForm1& w) { w.CsvImportClick(); }, {Qt::CTRL | Qt::Key_I}},
      {"N8", M::file, text::kMenuPrint, 0, [](TForm1& w) { w.N8Click(); }, {Qt::CTRL | Qt::Key_P}, ToolIcon::print,
       text::kToolPrint, 2, true},
      // The recent files are listed between "Печать" and "Выход".
      {"N10", M::file, text::kMenuExit, 0, [](TForm1& w) { w.N10Click(); }, {Qt::CTRL | Qt::Key_Q}, ToolIcon::exit,
       nullptr, 0, true},

      {"Undo", M::edit, text::kUndo, 0, [](TForm1& w) { w.UndoClick(); }, {Qt::CTRL | Qt::Key_Z}, std::nullopt,
       nullptr, 0, false, [](const TForm1& w) { return w.history().can_undo(); }},
      {"Redo", M::edit, text::kRedo, 0, [](TForm1& w) { w.RedoClick(); },
       {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}, std::nullopt, nullptr, 0, false,
       [](const TForm1& w) { return w.history().can_redo(); }},
      {"CopyChannel", M::edit, text::kCopyChannel, 0, [](TForm1& w) { w.CopyChannelClick(); },
       {Qt::CTRL | Qt::Key_C}, std::nullopt, nullptr, 0, true},
      {"PasteChannel", M::edit, text::kPasteChannel, 0, [](TForm1& w) { w.PasteChannelClick(); },
       {Qt::CTRL | Qt::Key_V}},
      {"Fill", M::edit, text::kFillItem, 0, [](TForm1& w) { w.FillClick(); }, {}, std::nullopt, nullptr, 0, true},
      {"TxFrqFollows", M::edit, text::kTxFrqFollowsItem, 0, [](TForm1& w) { w.TxFrqFollowsClick(); }},
      {"TxToneFollows", M::edit, text::kTxToneFollowsItem, 0, [](TForm1& w) { w.TxToneFollowsClick(); }},
      {"CompareFile", M::edit, text::kCompareFileItem, 11, [](TForm1& w) { w.CompareFileClick(); }, {},
       std::nullopt, nullptr, 0, true},
      {"CompareRadio", M::edit, text::kCompareRadioItem, 13, [](TForm1& w) { w.CompareRadioClick(); }},
      {"TakeValue", M::edit, text::kTakeValueItem, 2, [](TForm1& w) { w.TakeValueClick(); }, {}, std::nullopt,
       nullptr, 0, false, marks_shown},
      {"ClearMarks", M::edit, text::kClearMarksItem, 1, [](TForm1& w) { w.ClearMarksClick(); }, {}, std::nullopt,
       nullptr, 0, false, marks_shown},

      {"N12", M::operations, text::kMenuRead, 0, [](TForm1& w) { w.N12Click(); }, {Qt::CTRL | Qt::Key_R},
       ToolIcon::read_radio, text::kToolRead, 3},
      {"N13", M::operations, text::kMenuWrite, 0, [](TForm1& w) { w.N13Click(); }, {Qt::CTRL | Qt::Key_W},
       ToolIcon::write_radio, text::kToolWrite, 3},
      {"NVerify", M::operations, text::kMenuVerify, 0, [](TForm1& w) { w.VerifyClick(); }, {Qt::CTRL | Qt::Key_K},
       std::nullopt, nullptr, 0, true},
      {"NWriteVerify", M::operations, text::kMenuWriteVerify, 8, [](TForm1& w) { w.WriteVerifyClick(); },
       {Qt::CTRL | Qt::SHIFT | Qt::Key_W}},
      {"NSeries", M::operations, text::kMenuSeries, 1, [](TForm1& w) { w.SeriesClick(); }, {Qt::Key_F9},
       std::nullopt, nullptr, 0, true},
      {"NLintSet", M::operations, text::kMenuLintSet, 0, [](TForm1& w) { w.LintClick(); }, {Qt::CTRL | Qt::Key_L}},
      {"NJournal", M::operations, text::kMenuJournal, 0, [](TForm1& w) { w.JournalClick(); }, {Qt::CTRL | Qt::Key_J}},

      {"N15", M::options, text::kMenuChannels, 0, [](TForm1& w) { w.N15Click(); }},
      {"N16", M::options, text::kMenuSettings, 0, [](TForm1& w) { w.N16Click(); }},
      // The bar's own "Программатор" runs at once and cannot show its key: the same command with its key here.
      {"NProgrammer", M::options, text::kMenuProgrammer, 3, [](TForm1& w) { w.N18Click(); }, {Qt::CTRL | Qt::Key_M},
       std::nullopt, nullptr, 0, true},

      {"N18", M::bar, text::kMenuProgrammer, 3, [](TForm1& w) { w.N18Click(); }},

      {"N20", M::help, text::kMenuHelpContents, 0, [](TForm1& w) { w.N20Click(); }, {Qt::Key_F1}},
      {"N21", M::help, text::kMenuAbout, 0, [](TForm1& w) { w.N21Click(); }},
  };
  // The vector is built only on the first call; C++ runs that initialisation once even when calls
  // race. The returned reference stays valid for the rest of the program.
  return actions;
}

}  // namespace tirel
