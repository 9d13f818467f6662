// Windows-1251 both ways from our own table: config.ini's paths and spreadsheets' CSV.
#include "files/cp1251.h"

#include <gtest/gtest.h>

namespace tirel {
namespace {

const std::string kAlphabet =
    "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя";

// Builds the 64 bytes 0xC0 to 0xFF, which the test expects to map in order onto the 32 capital and
// 32 small letters of kAlphabet.
std::string bytes_c0_to_ff() {
  std::string b;
  // The counter is an int because a char counter could not pass 0xFF, so the loop would never end.
  for (int c = 0xC0; c <= 0xFF; ++c) b += static_cast<char>(c);
  return b;
}

TEST(Cp1251, TheAlphabetAndTheOddLettersGoBothWays) {
  EXPECT_EQ(cp1251_to_utf8(bytes_c0_to_ff()), kAlphabet);
  EXPECT_EQ(utf8_to_cp1251(kAlphabet), bytes_c0_to_ff());
  // Ё, ё, № and € lie outside the letter block, and the backslashes, digits, spaces and dot must
  // pass through unchanged.
  const std::string odd = "C:\\Документы\\Ёлка ёж №5 €.t12";
  const std::string odd_1251 = "C:\\\xC4\xEE\xEA\xF3\xEC\xE5\xED\xF2\xFB\\\xA8\xEB\xEA\xE0 \xB8\xE6 \xB9" "5 \x88.t12";
  EXPECT_EQ(utf8_to_cp1251(odd), odd_1251);
  EXPECT_EQ(cp1251_to_utf8(odd_1251), odd);
  // Ukrainian and Belarusian letters of the upper half.
  EXPECT_EQ(utf8_to_cp1251("ЇїІіЄєЎўҐґ"), "\xAF\xBF\xB2\xB3\xAA\xBA\xA1\xA2\xA5\xB4");
}

TEST(Cp1251, ByteWithoutACharacterReadsAsTheReplacementCharacter) {
  // The letters on both sides show that conversion goes on past the byte that has no character.
  EXPECT_EQ(cp1251_to_utf8("a\x98z"), "a\xEF\xBF\xBDz");
}

TEST(Cp1251, TextTheCodePageCannotHoldIsRefusedWhole) {
  // Each text has a character the code page lacks, or broken UTF-8: a cut sequence, a lead byte
  // before ASCII, a stray continuation byte, an overlong form.
  for (const std::string s : {"Grüße", "漢字", "smile \xF0\x9F\x98\x80", "\xEF\xBF\xBD", "cut \xD0", "\xD0\x41",
                              "\x80 stray", "\xC0\xAF"})
    EXPECT_EQ(utf8_to_cp1251(s), std::nullopt) << s;
}

}  // namespace
}  // namespace tirel
