#pragma once
// The channel-list commands on the window's set: the table out to a CSV file and in from one
// (ours or a CHIRP list, whose rows are chosen first), and a channel copied and pasted, also
// through the system clipboard as a row of our CSV table. The window's menu items call them.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

class QWidget;

namespace tirel {

class ParamSet;

class ListCommands {
 public:
  struct Window {
    QWidget* parent;      // owner of the boxes and dialogs
    QString save_folder;  // where the file dialogs open
  };

  ListCommands(ParamSet& set, Window window) : set_(set), window_(std::move(window)) {}

  // "Экспорт в CSV…": in the format of the filter chosen.
  void export_list();
  // "Импорт из CSV…": the whole new set is made and checked first, then put in place as one step.
  void import_list();
  // Channel n (1..16) onto the clipboard, remembered with its bytes and its set's band.
  void copy_channel(int n);
  // The clipboard into channel n and on: our own copy as its bytes, any other text as rows.
  void paste_channel(int n);

 private:
  // An import of a list whose rows are chosen: a CHIRP channel list.
  void chirp_import(const QString& name, const std::string& content);

  ParamSet& set_;
  Window window_;
  // The channel last copied: its bytes, the band of its set and the text put on the clipboard.
  struct CopiedChannel {
    std::array<std::uint8_t, 16> data;
    int band;
    QString text;
  };
  std::optional<CopiedChannel> copied_;
};

}  // namespace tirel
