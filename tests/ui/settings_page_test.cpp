// The radio settings page: every choice lands in its own bits, refreshes never count as edits.
#include <QGroupBox>
#include <QLabel>

#include "blok/settings.h"
#include "window_fixture.h"

namespace tirel::test {
namespace {

using SettingsPage = WindowTest;

// Each pair ties a combo number to the text it must show on a fresh window; the list's object name
// is "ComboBox" followed by the same number.
TEST_F(SettingsPage, DefaultBlokShowsTheDefaultEntries) {
  TForm1& w = open_window();
  const std::pair<int, const char*> expected[] = {
      {201, "60 секунд"},  {202, "Включена"}, {203, "5"},          {204, "Включен"},
      {205, "Временное откл. ШПД"}, {209, "Выключен"}, {210, "Выключен"}, {211, "0,5 cекунд"},
      {212, "Первый канал в списке скан."}, {213, "3,0 секунды"}};
  // ASSERT_NE stops this case before the three lines below dereference a null list.
  for (const auto& [combo, text] : expected) {
    ASSERT_NE(w.for_tests().setting_list(combo), nullptr) << combo;
    EXPECT_EQ(w.for_tests().setting_list(combo)->currentText(), QString::fromUtf8(text)) << combo;
    EXPECT_EQ(w.for_tests().setting_list(combo)->objectName(), QStringLiteral("ComboBox%1").arg(combo));
    EXPECT_FALSE(w.for_tests().setting_list(combo)->isEditable());
  }
  // Number 206 has no list on the page, so the lookup gives null rather than a widget.
  EXPECT_EQ(w.for_tests().setting_list(206), nullptr);
  EXPECT_EQ(w.for_tests().settings_page()->GroupBox201->title(), QString::fromUtf8(" Параметры радиостанции "));
  EXPECT_EQ(w.for_tests().settings_page()->GroupBox202->title(), QString::fromUtf8(" Параметры сканирования "));
  EXPECT_TRUE(w.for_tests().settings_page()->GroupBox201->font().bold());
  // Both frame titles are bold and navy (0, 0, 128); the next test checks that the labels inside
  // do not take this colour.
  EXPECT_EQ(w.for_tests().settings_page()->GroupBox201->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  EXPECT_EQ(w.for_tests().settings_page()->GroupBox202->palette().color(QPalette::WindowText), QColor(0, 0, 128));
}

TEST_F(SettingsPage, ListsAreInTheirFramesWithRightAlignedLabels) {
  TForm1& w = open_window();
  // The frame follows from the combo number: 201 to 205 sit in GroupBox201, every later number in
  // GroupBox202.
  for (const Setting& s : settings()) {
    QComboBox* list = w.for_tests().setting_list(s.combo);
    EXPECT_EQ(list->parentWidget(), s.combo <= 205 ? w.for_tests().settings_page()->GroupBox201 : w.for_tests().settings_page()->GroupBox202) << s.combo;
    QLabel* label = nullptr;
    // The label is found by its buddy, not by its place; if several labels name the same list, the
    // last one found wins.
    for (QLabel* l : list->parentWidget()->findChildren<QLabel*>())
      if (l->buddy() == list) label = l;
    ASSERT_NE(label, nullptr) << s.combo;
    EXPECT_EQ(label->text(), QString::fromUtf8(s.label));
    EXPECT_TRUE(label->alignment() & Qt::AlignRight);
    EXPECT_FALSE(label->font().bold());
    EXPECT_NE(label->palette().color(QPalette::WindowText), w.for_tests().settings_page()->GroupBox201->palette().color(QPalette::WindowText));
    // ASSERT_EQ guards the loop below, which indexes s.entries by the list's row.
    ASSERT_EQ(list->count(), static_cast<int>(s.entries.size()));
    for (int i = 0; i < list->count(); ++i) EXPECT_EQ(list->itemText(i), QString::fromUtf8(s.entries[static_cast<std::size_t>(i)]));
  }
}

// Every entry of every list, chosen by the user, is stored in the setting's own bits; the
// other bits of the byte are kept and the list shows the entry chosen.
TEST_F(SettingsPage, EveryChoiceStoresItsValueAndKeepsTheOtherBits) {
  TForm1& w = open_window();
  for (const Setting& s : settings()) {
    const auto offset = static_cast<std::size_t>(s.offset);
    // The bits outside the setting's mask get a fixed pattern; for a mask of 0x30, 0xA5 & 0xCF
    // gives 0x85.
    const std::uint8_t others = static_cast<std::uint8_t>(0xA5 & ~s.mask);
    // The setting's own bits keep their current value, so the list still shows an entry while the
    // rest of the byte carries the pattern.
    poke(w, [&](Blok& b) { b[offset] = static_cast<std::uint8_t>(others | (w.blok()[offset] & s.mask)); });
    w.print_wind_blok();
    QComboBox* list = w.for_tests().setting_list(s.combo);
    for (int i = 0; i < static_cast<int>(s.entries.size()); ++i) {
      // Marking saved before each pick makes modified() report only this pick.
      w.set().mark_saved();
      const Blok before = w.blok();
      pick(list, i);
      // Picking the entry that is already shown leaves the set unchanged and must not count as an
      // edit.
      EXPECT_EQ(w.modified(), w.blok() != before) << s.combo << " entry " << i;
      // s.encode gives the expected byte from the byte before the pick and the entry index.
      EXPECT_EQ(w.blok()[offset], s.encode(before[offset], i)) << s.combo << " entry " << i;
      EXPECT_EQ(w.blok()[offset] & ~s.mask, others) << s.combo << " entry " << i;
      EXPECT_EQ(setting_index(w.blok(), s), i) << s.combo;
      EXPECT_EQ(list->currentIndex(), i);
      // Putting the old value back at the offset and comparing whole sets proves that no other
      // byte moved.
      Blok rest = w.blok();
      rest[offset] = before[offset];
      EXPECT_EQ(rest, before) << "only byte " << s.offset << " may change";
    }
  }
}

TEST_F(SettingsPage, ChoicesStoreTheRadiosValues) {
  TForm1& w = open_window();
  // A case says which entry of which list to pick and which bits, under `mask`, must then hold
  // `value` at `offset`.
  struct Case {
    int combo, entry, offset;
    std::uint8_t mask, value;
  };
  const Case cases[] = {
      {201, 4, 779, 0xFF, 0x12},  // 120 секунд
      {201, 10, 779, 0xFF, 0x30}, // 300 секунд
      {210, 15, 774, 0xFF, 0x15}, // 15 канал
      {211, 0, 775, 0xFF, 0x03},  // 0,3 секунды
      {213, 9, 778, 0xFF, 0x50},  // 5,0 секунд
      {202, 1, 788, 0x20, 0x20},  // key beep on: bit 5
      {204, 0, 788, 0x08, 0x00},  // power saving off: bit 3
      {209, 2, 772, 0x30, 0x20},  // По времени: bits 4..5 = 2
      {205, 1, 772, 0xC0, 0x40},  // bits 6..7 = 1
      {212, 3, 773, 0x0F, 0x04},  // Приоритетный канал: low nibble 4
  };
  // The picks accumulate in one set; 202 and 204 share byte 788, and 209 and 205 share byte 772.
  for (const Case& c : cases) {
    pick(w.for_tests().setting_list(c.combo), c.entry);
    // Only the masked bits are compared, because earlier picks in the same byte leave their own
    // bits set.
    EXPECT_EQ(w.blok()[static_cast<std::size_t>(c.offset)] & c.mask, c.value) << c.combo;
  }
}

TEST_F(SettingsPage, RefreshSelectsFromTheBlokWithoutAnEdit) {
  TForm1& w = open_window();
  struct Case {
    int combo, offset;
    std::uint8_t stored;
    const char* shown;  // empty: no entry
  };
  // Some stored values match no entry; 0x04 and 0x05 at 779 must both show the same entry.
  const Case cases[] = {{210, 774, 0x16, ""},          {211, 775, 0x02, ""},
                        {213, 778, 0x07, "0,5 секунды"}, {213, 778, 0x04, ""},
                        {201, 779, 0x04, "30 секунд"},   {201, 779, 0x05, "30 секунд"},
                        {201, 779, 0x02, "Выключен"},    {203, 787, 0x00, ""}};
  for (const Case& c : cases) {
    const Blok before = w.blok();
    Blok edited = before;
    edited[static_cast<std::size_t>(c.offset)] = c.stored;
    // put starts the set anew rather than editing it, so the refresh happens with an empty
    // history.
    put(w, edited);
    QComboBox* list = w.for_tests().setting_list(c.combo);
    EXPECT_EQ(list->currentText(), QString::fromUtf8(c.shown)) << c.combo << " " << int(c.stored);
    // An empty `shown` means the list must have no selection at all, index -1.
    if (!*c.shown) {
      EXPECT_EQ(list->currentIndex(), -1);
    }
    // Showing a value that matches no entry must leave the byte as it was stored.
    EXPECT_EQ(w.blok(), edited);
    EXPECT_EQ(w.history().undo_count(), 0u);
    // The original set goes back in place, so each case starts from the same bytes.
    put(w, before);
  }
  // Odd stored values are shown quietly: no message box is raised.
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(SettingsPage, ChoosingAnEntryAgainFromNoSelectionStoresIt) {
  TForm1& w = open_window();
  Blok odd = w.blok();
  odd[774] = 0x16;
  put(w, odd);
  // From index -1, picking entry 0 is a real change of index, so it must be stored and counted as
  // one step.
  ASSERT_EQ(w.for_tests().setting_list(210)->currentIndex(), -1);
  pick(w.for_tests().setting_list(210), 0);
  EXPECT_EQ(w.blok()[774], 0x00);
  EXPECT_EQ(w.history().undo_count(), 1u);
}

}  // namespace
}  // namespace tirel::test
