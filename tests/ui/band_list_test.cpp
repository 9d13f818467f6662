// The band list: a pick asks before erasing the channels; a pick from code never asks.
#include "blok/default_blok.h"
#include "blok/layout.h"
#include "window_fixture.h"

namespace tirel::test {
namespace {

using BandList = WindowTest;

// The list must hold exactly kBandCount entries, in the order and with the texts of kBands, and it
// must not take typed text, so only the listed bands can be chosen.
TEST_F(BandList, OffersTheSixBands) {
  TForm1& w = open_window();
  ASSERT_EQ(w.for_tests().ComboBox1->count(), kBandCount);
  for (int i = 0; i < kBandCount; ++i)
    EXPECT_EQ(w.for_tests().ComboBox1->itemText(i), QString::fromUtf8(kBands[static_cast<std::size_t>(i)].text));
  EXPECT_FALSE(w.for_tests().ComboBox1->isEditable());
}

// One Yes answers the single warning. Choosing index 3 then rebuilds the blok as new_blok(3) and
// moves the limits to 436–472 MHz. The poke at byte 779 changes what setting list 201 shows (300
// seconds in the No case below), so "60 секунд" here shows the settings came from the new defaults
// too.
TEST_F(BandList, YesBuildsTheNewBandsDefaultsAndWidensTheLimits) {
  TForm1& w = open_window();
  w.set_current_file_name(QStringLiteral("/somewhere/set.t12"));
  w.set().mark_modified();
  poke(w, [&](Blok& b) { b[779] = 0x30; });
  prompter.answers = {QMessageBox::Yes};
  choose(w.for_tests().ComboBox1, 3);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].caption, QString::fromUtf8("Выбор частотного диапазона."));
  EXPECT_EQ(prompter.messages[0].text,
            QString::fromUtf8("При выборе нового частотного диапазона, все параметры каналов будут стерты. Продолжить?"));
  EXPECT_EQ(prompter.messages[0].icon, QMessageBox::Warning);
  EXPECT_EQ(prompter.messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(w.blok(), new_blok(3));
  EXPECT_EQ(w.for_tests().ComboBox1->currentIndex(), 3);
  EXPECT_EQ(w.band_limits().lower, 436000000);
  EXPECT_EQ(w.band_limits().upper, 472000000);
  EXPECT_EQ(w.remembered_band(), 3);
  // The new band's set belongs to no file, so the file name is cleared, while the modified flag
  // set above stays as it was.
  EXPECT_TRUE(w.current_file_name().isEmpty());
  EXPECT_TRUE(w.modified());  // a change of band leaves the flag alone
  // The table's first cell matching the view's first row shows the table was redrawn from the new
  // blok.
  EXPECT_EQ(w.channel_table().index(0, 1).data().toString().toStdString(), w.view().rows[0].cells[0]);
  EXPECT_EQ(w.for_tests().setting_list(201)->currentText(), QString::fromUtf8("60 секунд"));
}

// print_wind_blok redraws first, so list 201 already shows the poked byte before the pick. With
// No, the list returns to index 1, the band in use at start-up.
TEST_F(BandList, NoPutsTheListBackAndKeepsEverything) {
  TForm1& w = open_window();
  w.set_current_file_name(QStringLiteral("/somewhere/set.t12"));
  poke(w, [&](Blok& b) { b[779] = 0x30; });
  w.print_wind_blok();
  const Blok before = w.blok();
  prompter.answers = {QMessageBox::No};
  pick(w.for_tests().ComboBox1, 0);
  EXPECT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(w.blok(), before);
  EXPECT_EQ(w.for_tests().ComboBox1->currentIndex(), 1);
  EXPECT_EQ(w.band_limits().lower, 146000000);  // the start-up limits still hold
  EXPECT_EQ(w.band_limits().upper, 174000000);
  EXPECT_EQ(w.current_file_name(), QStringLiteral("/somewhere/set.t12"));
  EXPECT_EQ(w.for_tests().setting_list(201)->currentText(), QString::fromUtf8("300 секунд"));
}

// Two Yes answers, one for each pick. Back on band 1, the limits become 136–175 MHz, wider than
// the 146–174 MHz held at start-up.
TEST_F(BandList, SwitchingAwayAndBackGivesBandOneItsFullRange) {
  TForm1& w = open_window();
  prompter.answers = {QMessageBox::Yes, QMessageBox::Yes};
  pick(w.for_tests().ComboBox1, 0);
  pick(w.for_tests().ComboBox1, 1);
  EXPECT_EQ(w.band_limits().lower, 136000000);
  EXPECT_EQ(w.band_limits().upper, 175000000);
  EXPECT_EQ(w.blok(), new_blok(1));
}

// take_band moves the list and the limits without a question, and it leaves the blok alone: the
// blok stays new_blok(1), not new_blok(4).
TEST_F(BandList, SelectingFromCodeNeverAsks) {
  TForm1& w = open_window();
  w.set().take_band(4);
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(w.for_tests().ComboBox1->currentIndex(), 4);
  EXPECT_EQ(w.band_limits().lower, 349000000);
  EXPECT_EQ(w.remembered_band(), 4);
  EXPECT_EQ(w.blok(), new_blok(1));
  // A code the list does not have changes nothing.
  w.set().take_band(7);
  // Code 7 is not in the list, so the index stays 4 and the upper limit stays band 4's 371 MHz.
  EXPECT_EQ(w.for_tests().ComboBox1->currentIndex(), 4);
  EXPECT_EQ(w.band_limits().upper, 371000000);
}

}  // namespace
}  // namespace tirel::test
