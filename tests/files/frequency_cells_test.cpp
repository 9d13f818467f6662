// A frequency cell of our CSV file and of a CHIRP list: which texts each takes and as what.
#include <gtest/gtest.h>

#include "files/chirp_values.h"
#include "files/csv_cells.h"

namespace tirel {
namespace {

TEST(FrequencyCells, OurCsvAndChirpTakeTheSameMegahertzAndEachRefusesItsOwnWay) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> csv;  // none: refused
    chirp::MhzText::What chirp;
    std::int64_t chirp_hz;
  };
  using W = chirp::MhzText;
  // Our CSV takes a leading dot, huge values and extra trailing zeros; CHIRP refuses the first
  // two. For a digit finer than 1 Hz, our CSV refuses and CHIRP reports finer_than_hz with the
  // value cut to whole hertz.
  const Case cases[] = {
      {"446.006250", 446006250, W::ok, 446006250},
      {"446,00625", 446006250, W::ok, 446006250},
      {"150.0125000", 150012500, W::ok, 150012500},
      {"150.0125001", std::nullopt, W::finer_than_hz, 150012500},
      {".5", 500000, W::not_a_number, 0},
      {"1234567.0", 1234567000000, W::not_a_number, 0},
      {"", std::nullopt, W::not_a_number, 0},
      {"MHz", std::nullopt, W::not_a_number, 0},
      {"150.0 ", std::nullopt, W::not_a_number, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(csv::parse_frequency_cell(c.text), c.csv) << c.text;
    const chirp::MhzText m = chirp::parse_mhz(c.text);
    EXPECT_EQ(m.what, c.chirp) << c.text;
    // hz is compared only when the text parsed as a number.
    if (m.what != W::not_a_number) {
      EXPECT_EQ(m.hz, c.chirp_hz) << c.text;
    }
  }
  // The cell always has six decimal places, whatever the step.
  EXPECT_EQ(csv::frequency_cell({146012500, 2500}), "146.012500");
  EXPECT_EQ(csv::frequency_cell({0, 6250}), "0.000000");
}

}  // namespace
}  // namespace tirel
