#pragma once
// The radio commands on the window's set: read, write, the check of what the radio holds, the
// write with its check, the series of radios and the read for the compare view. Each set that
// goes into or comes out of a radio leaves a backup; the window's menu items call them.
#include <QString>
#include <optional>
#include <string>

#include "blok/blok.h"

class QWidget;

namespace tirel {

class ParamSet;
class RadioLink;

// The set's findings, if any, and the question whether to write all the same (No by default).
bool set_may_go_out(QWidget* parent, const Blok& b);
// "Проверить набор": the findings, or that there are none.
void show_set_findings(QWidget* parent, const Blok& b);

class RadioCommands {
 public:
  struct Window {
    QWidget* parent;        // owner of the boxes
    QString backup_folder;  // where every read and write leaves a copy of the set
  };

  RadioCommands(ParamSet& set, RadioLink& radio, Window window)
      : set_(set), radio_(radio), window_(std::move(window)) {}

  // "Чтение": the radio's set becomes the window's in one undo step, with no file name.
  void read();
  // "Запись", after the set's checks.
  void write();
  // "Сверка с радиостанцией": reads the radio and tells whether it holds the set.
  void verify() { check({}); }
  // "Запись со сверкой": the write, then the check of what the radio took.
  void write_verify();
  // "Серийная запись": the set into one radio after another, each checked.
  void series();
  // The radio's set for the compare view; none when the read failed.
  std::optional<Blok> read_for_compare();
  // The backup the next journal line names; taken by that line.
  std::string take_last_backup();

 private:
  // Saves the set as a backup of a read or a write; a failure is told once a run and stops nothing.
  void back_up(bool after_read);
  // Reads the radio and tells whether it holds the set, after `first_line` when given.
  void check(const QString& first_line);

  ParamSet& set_;
  RadioLink& radio_;
  Window window_;
  bool backup_warned_ = false;
  std::string last_backup_;
};

}  // namespace tirel
