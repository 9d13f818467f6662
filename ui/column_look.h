#pragma once
// What only the window gives the channel table's columns: the width of each column of the table
// and the undo step a click on it is named after.
#include "blok/channel_columns.h"
#include "ui/texts.h"

namespace tirel {

struct ColumnLook {
  ColumnId id;
  int width;         // content width in pixels; Qt adds the 1-pixel grid line
  const char* step;  // "частота приема, канал %1"; none for the number
};

inline constexpr ColumnLook kColumnLooks[] = {
    {ColumnId::number, 18, nullptr},
    {ColumnId::rx_frq, 75, text::kStepRxFrq},
    {ColumnId::rx_tone, 64, text::kStepRxTone},
    {ColumnId::tx_frq, 75, text::kStepTxFrq},
    {ColumnId::tx_tone, 64, text::kStepTxTone},
    {ColumnId::shift, 68, text::kStepShift},
    {ColumnId::width, 58, text::kStepWidth},
    {ColumnId::scan, 68, text::kStepScan},
    {ColumnId::busy_lock, 68, text::kStepBusyLock},
};

constexpr const ColumnLook& column_look(ColumnId id) {
  for (const ColumnLook& l : kColumnLooks)
    if (l.id == id) return l;
  return kColumnLooks[0];
}

}  // namespace tirel
