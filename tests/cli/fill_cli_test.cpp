// tirel12-cli fill: a raster of frequencies written into a copy of a set, or nothing written.
#include <gtest/gtest.h>

#include "../files/temp_dir.h"
#include "blok/default_blok.h"
#include "files/param_file.h"
#include "run_cli.h"

namespace tirel {
namespace {

using test::read_bytes;
using test::run_cli;
using test::CliRun;
using test::TempDir;

std::string as_bytes(const Blok& b) { return std::string(reinterpret_cast<const char*>(b.data()), b.size()); }

// Every call writes the same set.t12, so each test makes only one set.
std::string new_set(const TempDir& dir, int band) {
  const std::string path = (dir / "set.t12").string();
  EXPECT_TRUE(save_param_file(path, new_blok(band)).ok);
  return path;
}

TEST(CliFill, ChannelsOneToEightBecomeThePmr446ChannelsAndNothingElseChanges) {
  TempDir dir;
  const std::string set = new_set(dir, 3);
  const std::string out = (dir / "pmr.t12").string();
  // From 446.00625 MHz, channels 1 to 8 get one frequency each, 12.5 kHz apart.
  const CliRun r = run_cli(dir, {"fill", set, "--channels", "1-8", "--rx", "446.00625", "--step", "12.5", "-o", out});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Частоты заполнены, каналы 1–8; записан «" + out + "»\n");
  std::string want = as_bytes(new_blok(3));
  for (int n = 1; n <= 8; ++n) {
    // Each channel record is 24 bytes, and its receive frequency starts at byte 4. The step is
    // 12.5 kHz, or two 6.25 kHz units, so only the low byte grows by 2 per channel: 0xC1 for
    // channel 1 up to 0xCF for channel 8, with no carry into byte at+1.
    const std::size_t at = 24 * static_cast<std::size_t>(n - 1) + 4;
    want[at] = static_cast<char>(0xC1 + 2 * (n - 1));  // 71361 + 2(n-1) steps of 6.25 kHz
    want[at + 1] = 0x16;
    want[at + 2] = 0x0D;  // the top bits, the 6.25 kHz flag and the channel-on flag
  }
  EXPECT_EQ(read_bytes(out), want);

  // The diff against the untouched set confirms the last channel: 446.00625 + 7 × 0.0125 =
  // 446.09375 MHz.
  const CliRun shown = run_cli(dir, {"diff", set, out});
  EXPECT_NE(shown.out.find("Канал 8: частота ПРМ 460,000000 → 446,093750\n"), std::string::npos) << shown.out;
}

TEST(CliFill, ARepeaterPlanInPlaceWithTheTransmitOffset) {
  TempDir dir;
  const std::string set = new_set(dir, 1);
  // Frequencies follow the order the channels are listed, not their numbers: channel 3 gets
  // 160.0125 MHz and channel 1 gets 160.0375 MHz. Each transmit frequency is 4.6 MHz lower, for
  // example 160.0125 − 4.6 = 155.4125. The output is the input file itself.
  const CliRun r = run_cli(dir, {"fill", set, "--channels", "3,1", "--rx", "160.0125", "--step", "25", "--tx-offset",
                                 "-4.6", "-o", set});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // The set has been overwritten, so a fresh band 1 set serves as the reference for the diff.
  EXPECT_EQ(run_cli(dir, {"new", "--band", "1", "-o", (dir / "orig.t12").string()}).exit_code, 0);
  const CliRun diff = run_cli(dir, {"diff", (dir / "orig.t12").string(), set});
  EXPECT_EQ(diff.out,
            "Канал 1: частота ПРМ 150,000000 → 160,037500\n"
            "Канал 1: частота ПРД 150,000000 → 155,437500\n"
            "Канал 3: частота ПРМ 150,000000 → 160,012500\n"
            "Канал 3: частота ПРД 150,000000 → 155,412500\n");
}

TEST(CliFill, AFrequencyOutsideTheBandOrAWrongWordWritesNothing) {
  TempDir dir;
  const std::string set = new_set(dir, 3);
  const std::string out = (dir / "out.t12").string();
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string err;
  } cases[] = {
      {{"--channels", "1-16", "--rx", "471.9", "--step", "12.5"},
       1,
       "Канал 10: частота ПРМ 472,012500 вне диапазона 436,000000 – 472,000000 МГц; файл «" + out + "» не записан"},
      {{"--channels", "1-2", "--rx", "440", "--step", "12.5", "--tx-offset", "-5"},
       1,
       "Канал 1: частота ПРД 435,000000 вне диапазона 436,000000 – 472,000000 МГц; файл «" + out + "» не записан"},
      {{"--channels", "1-2", "--tx", "440", "--step", "1"},
       1,
       "Канал 2: частота ПРД 440,001000 МГц не кратна ни 2,5 кГц, ни 6,25 кГц (радиостанция не настроится на неё "
       "точно); файл «" + out + "» не записан"},
      {{"--channels", "0-8", "--rx", "440", "--step", "12.5"},
       2,
       "Параметр «--channels» ждёт номера каналов от 1 до 16 и диапазоны через запятую, например 1-8,10, каждый канал "
       "один раз, а не «0-8»"},
      {{"--channels", "1-8", "--step", "12.5"}, 2, "Не указана начальная частота: --rx МГц, --tx МГц или обе"},
      {{"--channels", "1-8", "--rx", "440"}, 2, "Не указан шаг: --step кГц (0 — одна частота для всех каналов)"},
      {{"--channels", "1-8", "--tx", "440", "--step", "12.5", "--tx-offset", "5"},
       2,
       "Параметр «--tx-offset» отсчитывает частоту ПРД от частоты ПРМ: нужен «--rx», а «--tx» не нужен"},
      {{"--channels", "1-8", "--rx", "-440", "--step", "12.5"},
       2,
       "Параметр «--rx» ждёт частоту в мегагерцах, например 446.00625, а не «-440»"},
      {{"--channels", "1-8", "--rx", "440.0000001", "--step", "12.5"},
       2,
       "Параметр «--rx» ждёт частоту в мегагерцах, например 446.00625, а не «440.0000001»"},
      {{"--channels", "1-8", "--rx", "440", "--step", "12.5005"},
       2,
       "Параметр «--step» ждёт шаг в килогерцах, например 12.5 или -25, а не «12.5005»"},
      {{"--rx", "440", "--step", "12.5"}, 2, "Не указаны каналы: --channels 1-8"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"fill", set};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"-o", out});
    const CliRun r = run_cli(dir, args);
    // Range and raster errors exit with 1, and argument errors with 2. In every case stdout stays
    // empty and the output file is never created.
    EXPECT_EQ(r.exit_code, c.code) << c.args[1];
    EXPECT_EQ(r.err, "tirel12-cli: " + c.err + "\n");
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(std::filesystem::exists(out)) << c.args[1];
  }
  // The source set must still hold band 3's default bytes after all the refused runs.
  EXPECT_EQ(read_bytes(set), as_bytes(new_blok(3)));
}

}  // namespace
}  // namespace tirel
