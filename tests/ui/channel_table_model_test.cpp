// The channel table's model over the set: what each cell shows, in which colour and with which
// tip, which cells can be selected, and that it follows every change the set announces.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "blok/default_blok.h"
#include "qstring_print.h"
#include "ui/channel_table_model.h"

namespace tirel::test {
namespace {

const QColor kGrey(212, 208, 200);

// Band 0 (136-150 MHz) with channel 3 receiving 160 MHz, channel 12 not transmitting and
// channel 14 switched off; every other channel stays on the band's 140 MHz.
Blok odd_band0_set() {
  Blok b = new_blok(0);
  b[52] = 0x00;  // 64000 steps of 2.5 kHz
  b[53] = 0xFA;
  b[24 * 13 + 6] &= 0xF7;
  b[24 * 11 + 11] &= 0xF7;
  return b;
}

QStringList row_texts(const ChannelTableModel& m, int row) {
  QStringList out;
  for (int c = 0; c < m.columnCount(); ++c) out << m.index(row, c).data().toString();
  return out;
}

TEST(ChannelTableModel, ShowsEveryCellWithItsColourTipAndWhetherItCanBeSelected) {
  ParamSet set;
  set.start(odd_band0_set(), {});
  ChannelTableModel m(set, kGrey);
  QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
  ASSERT_EQ(m.rowCount(), 16);
  ASSERT_EQ(m.columnCount(), 9);
  EXPECT_EQ(m.rowCount(m.index(0, 0)), 0);

  const QStringList plain = {"  140,000000", " Выключен", "  140,000000", " Выключен",
                             "  Выключен",   "   25 кГц", "   Включен",   "  Выключен"};
  for (int r = 0; r < 16; ++r) {
    const int n = r + 1;
    QStringList expected = QStringList{n < 10 ? QStringLiteral(" %1").arg(n) : QString::number(n)} + plain;
    if (n == 3) expected[1] = QStringLiteral("  160,000000");
    if (n == 12) expected[3] = expected[4] = expected[8] = QString();
    if (n == 14)
      for (int c = 1; c < 9; ++c) expected[c] = QString();
    EXPECT_EQ(row_texts(m, r), expected) << "channel " << n;

    for (int c = 0; c < 9; ++c) {
      const QModelIndex i = m.index(r, c);
      EXPECT_EQ(i.data(ChannelTableModel::ChannelRole).toInt(), n);
      const bool red = n == 3 && c == 1;
      EXPECT_EQ(i.data(ChannelTableModel::OutOfBandRole).toBool(), red);
      if (c == 1 || c == 3) {
        // A frequency inside the band has no colour of its own: a selected cell shows it white.
        EXPECT_EQ(i.data(Qt::ForegroundRole), red ? QVariant(QColor(Qt::red)) : QVariant()) << n << "," << c;
        EXPECT_EQ(i.data(Qt::ToolTipRole).toString(),
                  red ? QStringLiteral("Частота вне диапазона радиостанции 136МГц - 150МГц") : QString());
      } else {
        EXPECT_EQ(i.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black)) << n << "," << c;
        EXPECT_FALSE(i.data(Qt::ToolTipRole).isValid());
      }
      if (c == 0) {
        EXPECT_EQ(i.flags(), Qt::NoItemFlags);  // the arrow keys pass it by, a click selects nothing
        EXPECT_EQ(i.data(Qt::BackgroundRole).value<QBrush>().color(), kGrey);
      } else {
        EXPECT_EQ(i.flags(), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        EXPECT_FALSE(i.data(Qt::BackgroundRole).isValid());
      }
    }
  }
  EXPECT_EQ(m.index(0, 5).data(ChannelTableModel::ColumnRole).toInt(), static_cast<int>(ColumnId::shift));
  EXPECT_EQ(m.cell(7, ColumnId::tx_tone), m.index(6, 4));
  EXPECT_FALSE(m.cell(7, ColumnId::channel_off).isValid());

  // The boxes beside the table: channel 14 off, its transmit box greyed; channel 12 inhibited.
  const WindowView& v = m.view();
  EXPECT_TRUE(v.rows[13].off_ticked);
  EXPECT_FALSE(v.rows[13].inhibit_enabled);
  EXPECT_TRUE(v.rows[11].inhibit_ticked);
  EXPECT_FALSE(v.rows[10].inhibit_ticked);
  EXPECT_EQ(v.band_index, 1);  // the band list has not taken band 0 yet
}

TEST(ChannelTableModel, FollowsEveryAnnouncedChangeAndTellsTheViews) {
  ParamSet set;
  ChannelTableModel m(set, kGrey);
  QSignalSpy told(&m, &QAbstractItemModel::dataChanged);

  set.edit(QStringLiteral("ширина канала, канал 2"), [](Blok& b) { b[24 + 18] ^= 0x01; });
  ASSERT_EQ(told.size(), 1);
  EXPECT_EQ(told[0][0].toModelIndex(), m.index(0, 0));
  EXPECT_EQ(told[0][1].toModelIndex(), m.index(15, 8));
  EXPECT_EQ(m.index(1, 6).data().toString(), QStringLiteral("  12,5 кГц"));
  EXPECT_EQ(m.index(0, 6).data().toString(), QStringLiteral("   25 кГц"));

  // Channel 5 off and on again: its cells come back, and its transmit box keeps the tick it had.
  set.edit(QStringLiteral("запрет передачи, канал 5"), [](Blok& b) { b[24 * 4 + 11] &= 0xF7; });
  set.edit(QStringLiteral("выключение канала 5"), [](Blok& b) { b[24 * 4 + 6] &= 0xF7; });
  EXPECT_EQ(row_texts(m, 4).join(QString()), QStringLiteral(" 5"));
  set.edit(QStringLiteral("включение канала 5"), [](Blok& b) { b[24 * 4 + 11] |= 0x08; });
  EXPECT_TRUE(m.view().rows[4].inhibit_ticked);
  EXPECT_TRUE(m.index(4, 1).data().toString().isEmpty());

  ASSERT_TRUE(set.undo());
  ASSERT_TRUE(set.undo());
  ASSERT_TRUE(set.undo());
  ASSERT_TRUE(set.undo());
  EXPECT_EQ(row_texts(m, 4), (QStringList{" 5", "  150,000000", " Выключен", "  150,000000", " Выключен", "  Выключен",
                                          "   25 кГц", "   Включен", "  Выключен"}));
  EXPECT_EQ(m.index(1, 6).data().toString(), QStringLiteral("   25 кГц"));
  EXPECT_EQ(told.size(), 8);

  // A set of another band: the band list follows and the red marks go with the frequencies.
  set.start(odd_band0_set(), {});
  set.take_band(0);
  EXPECT_TRUE(m.index(2, 1).data(ChannelTableModel::OutOfBandRole).toBool());
  EXPECT_EQ(m.view().band_index, 0);
  set.start(new_blok(0), {});
  EXPECT_FALSE(m.index(2, 1).data(ChannelTableModel::OutOfBandRole).toBool());
  EXPECT_EQ(m.index(2, 1).data().toString(), QStringLiteral("  140,000000"));
}

}  // namespace
}  // namespace tirel::test
