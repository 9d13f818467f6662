// The checks of a set before it goes into a radio: what a technician would not want sent, named
// by channel and by the window's column heading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/fleet_set.h"
#include "blok/channel.h"
#include "blok/default_blok.h"
#include "blok/lint.h"
#include "blok/settings.h"

namespace tirel {
namespace {

std::vector<std::string> texts(const Blok& b) {
  std::vector<std::string> out;
  for (const Finding& f : lint_set(b)) out.push_back(f.text);
  return out;
}

// Sixteen channels that are on and differ: nothing to object to.
Blok good_set() { return test::fleet_set(); }

void set_entry(Blok& b, int combo, int entry) { store_setting(b, *setting_by_combo(combo), entry); }

void change(Blok& b, int n, void (*edit)(Channel&)) {
  Channel c = read_channel(b, n);
  edit(c);
  write_channel(b, n, c);
}

TEST(SetChecks, AGoodSetPassesAndTheDefaultSetsRepeatedChannelsAreNamed) {
  Blok b = good_set();
  set_entry(b, 209, 1);   // scanning by carrier
  set_entry(b, 210, 15);  // priority channel 15
  EXPECT_EQ(texts(b), std::vector<std::string>{});
  EXPECT_EQ(texts(new_blok(3)),
            std::vector<std::string>{"Каналы 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 и 16 совпадают во всех полях"});
}

TEST(SetChecks, APriorityChannelThatIsOffOrNotScannedIsNamedForEveryChannelItCanBe) {
  for (int n = 1; n <= 15; ++n) {
    Blok b = good_set();
    set_entry(b, 210, n);
    change(b, n, [](Channel& c) { c.off = true; });
    const std::string entry = std::to_string(n) + " канал";
    EXPECT_EQ(texts(b), std::vector<std::string>{"Канал " + std::to_string(n) +
                                                 ": приоритетный канал выключен («Канал выключен»; Приоритетный канал: " +
                                                 entry + ")"});
    ASSERT_EQ(lint_set(b).front().channel, n);
    change(b, n, [](Channel& c) {
      c.off = false;
      c.scan = false;
    });
    EXPECT_EQ(texts(b), std::vector<std::string>{"Канал " + std::to_string(n) +
                                                 ": приоритетный канал не сканируется («Сканирование»: Выключен; "
                                                 "Приоритетный канал: " + entry + ")"});
    // Another channel switched off or left out of the scan is no mistake.
    set_entry(b, 210, n % 15 + 1);
    EXPECT_EQ(texts(b), std::vector<std::string>{}) << n;
  }
}

TEST(SetChecks, ScanningWithNoChannelToScanAndEveryChannelOff) {
  Blok b = good_set();
  for (int n = 1; n <= kChannelCount; ++n) change(b, n, [](Channel& c) { c.scan = false; });
  EXPECT_EQ(texts(b), std::vector<std::string>{}) << "scanning is off: nothing to say";
  set_entry(b, 209, 2);
  // A channel that is off does not scan, whatever its flag says.
  change(b, 4, [](Channel& c) {
    c.off = true;
    c.scan = true;
  });
  EXPECT_EQ(texts(b), std::vector<std::string>{
                          "Режим сканирования: По времени, но ни один включённый канал не сканируется («Сканирование»)"});
  change(b, 5, [](Channel& c) { c.scan = true; });
  EXPECT_EQ(texts(b), std::vector<std::string>{});

  for (int n = 1; n <= kChannelCount; ++n) change(b, n, [](Channel& c) { c.off = true; });
  EXPECT_EQ(texts(b), std::vector<std::string>{"Все каналы выключены («Канал выключен»)"});
}

TEST(SetChecks, FrequenciesOutsideTheSetsBandCountWhereTheRadioWouldUseThem) {
  Blok b = good_set();
  change(b, 2, [](Channel& c) { c.rx = {440000000, 2500}; });
  change(b, 6, [](Channel& c) { c.tx = {100000000, 2500}; });
  // Transmit inhibited: its transmit frequency is never used. Off: neither is.
  change(b, 7, [](Channel& c) {
    c.tx = {100000000, 2500};
    c.tx_inhibit = true;
  });
  change(b, 8, [](Channel& c) {
    c.rx = {440000000, 2500};
    c.off = true;
  });
  // The band's entry limits are 136–175 MHz: their edges are inside.
  change(b, 9, [](Channel& c) { c.rx = {136000000, 2500}; });
  change(b, 10, [](Channel& c) { c.tx = {175000000, 2500}; });
  change(b, 11, [](Channel& c) { c.tx = {175002500, 2500}; });
  EXPECT_EQ(texts(b), (std::vector<std::string>{
                          "Канал 2: «Частота ПРМ (МГц)» 440,000000 вне диапазона набора 146МГц - 174МГц (Р17)",
                          "Канал 6: «Частота ПРД (МГц)» 100,000000 вне диапазона набора 146МГц - 174МГц (Р17)",
                          "Канал 11: «Частота ПРД (МГц)» 175,002500 вне диапазона набора 146МГц - 174МГц (Р17)"}));
}

TEST(SetChecks, ChannelsAlikeInEveryFieldAreNamedOnceAGroup) {
  Blok b = good_set();
  const Channel two = read_channel(b, 2);
  write_channel(b, 7, two);
  write_channel(b, 9, two);
  write_channel(b, 4, read_channel(b, 12));
  Channel off_copy = two;
  off_copy.off = true;
  write_channel(b, 14, off_copy);
  Channel almost = two;
  almost.busy_lock = !almost.busy_lock;
  write_channel(b, 15, almost);
  EXPECT_EQ(texts(b), (std::vector<std::string>{"Каналы 2, 7 и 9 совпадают во всех полях",
                                                "Каналы 4 и 12 совпадают во всех полях"}));
}

}  // namespace
}  // namespace tirel
