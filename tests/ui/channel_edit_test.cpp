// Frequency and sub-tone entry of a channel through the real dialogs, answered while modal.
#include <gtest/gtest.h>

#include "qstring_print.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "blok/default_blok.h"
#include "blok/frequency.h"
#include "blok/layout.h"
#include "blok/subtone.h"
#include "modal.h"
#include "scripted_prompter.h"
#include "ui/channel_edit.h"
#include "ui/vvod.h"
#include "ui/vvod_tona.h"

namespace tirel {
namespace {

using test::ScriptedPrompter;
using test::when_modal;

// "MHz,ffffff": exactly the hertz, in ten characters for three-digit megahertz.
QString mhz_text(std::int64_t hz) {
  return QString("%1,%2").arg(hz / 1000000).arg(hz % 1000000, 6, 10, QLatin1Char('0'));
}

class ChannelEntry : public ::testing::Test {
 protected:
  // Types `text` into the frequency dialog when it opens and presses Enter; notes its caption.
  void will_type(const QString& text, Qt::Key last = Qt::Key_Return) {
    // when_modal only registers the callback, so will_type must run before the in_frq call it
    // answers; that call blocks in the dialog, and the callback runs inside it, recording the
    // caption and typing while the dialog is modal.
    when_modal<TForm3>([this, text, last](TForm3* f) {
      caption = f->windowTitle();
      QTest::keyClicks(f->AdvEdit1, text);
      QTest::keyClick(f->AdvEdit1, last);
    });
  }
  // Lets `choose` set the sub-tone dialog when it opens, then presses "Да" (or "Нет").
  void will_choose(std::function<void(TForm4*)> choose, bool yes = true) {
    // Same order as will_type: register first, then call in_tone; `choose` sets the radio buttons
    // and lists before the chosen button closes the dialog, so what it sets is what in_tone reads.
    when_modal<TForm4>([this, choose, yes](TForm4* f) {
      caption = f->windowTitle();
      choose(f);
      QTest::mouseClick(yes ? f->Button1 : f->Button2, Qt::LeftButton);
    });
  }
  // The button id in RadioGroup1Items is taken to be the ToneKind value cast to int; qobject_cast
  // yields null if that button is not a QRadioButton.
  QRadioButton* radio(TForm4* f, ToneKind k) {
    return qobject_cast<QRadioButton*>(f->RadioGroup1Items->button(static_cast<int>(k)));
  }
  // Every byte of the blok other than those listed is as it was.
  void expect_only_changed(const Blok& before, std::initializer_list<int> offsets) {
    for (int i = 0; i < kBlokSize; ++i) {
      if (std::find(offsets.begin(), offsets.end(), i) != offsets.end()) continue;
      ASSERT_EQ(b[i], before[i]) << "offset " << i;
    }
  }

  // Parent of both dialogs; declared first, so it is destroyed after them.
  QWidget owner;
  TForm3 form3{&owner};
  TForm4 form4{&owner};
  // Each test starts from the default blok of band 1; tests that need another band replace it.
  Blok b = new_blok(1);
  // Collects the message boxes the code under test raises; tests read them through
  // prompts.messages and clear them between cases.
  ScriptedPrompter prompts;
  // Written by the modal callback and read after in_frq or in_tone returns, so it holds the title
  // of the last dialog answered.
  QString caption;
};

TEST_F(ChannelEntry, StoresTheWorkedEntriesAndShowsThemBack) {
  const struct {
    const char* typed;
    int band;
    std::int64_t stored;
    std::uint8_t low, mid, top;
    const char* shown;
  } cases[] = {
      {"146", 1, 146000000, 0x40, 0x5B, 0x0C, "  146,000000"},
      {"146,0125", 1, 146012500, 0x42, 0x5B, 0x0C, "  146,012500"},
      {"146,0025", 1, 146002500, 0x21, 0xE4, 0x08, "  146,002500"},
      {"150,001", 1, 150000000, 0xC0, 0x5D, 0x0C, "  150,000000"},
      {"421", 2, 421000000, 0x20, 0x07, 0x0D, "  421,000000"},
      // The 6.25 kHz raster is kept exactly (PMR446); a value on neither raster is lowered.
      {"440,00625", 3, 440006250, 0x01, 0x13, 0x0D, "  440,006250"},
      {"446,00625", 3, 446006250, 0xC1, 0x16, 0x0D, "  446,006250"},
      {"446.03125", 3, 446031250, 0xC5, 0x16, 0x0D, "  446,031250"},
      {"446,006251", 3, 446005000, 0xE2, 0xB8, 0x0A, "  446,005000"},
  };
  // n walks through the channels and wraps back to 1 after kChannelCount, so every case is written
  // to a different channel in both directions.
  int n = 0;
  for (const auto& c : cases) {
    for (Dir d : {Dir::rx, Dir::tx}) {
      n = n % kChannelCount + 1;
      // A fresh blok of the case's band, so band_limits(c.band) matches the set and earlier cases
      // leave nothing behind.
      b = new_blok(c.band);
      const Blok before = b;
      will_type(QString::fromLatin1(c.typed));
      in_frq(b, n, d, *band_limits(c.band), form3);
      EXPECT_EQ(caption, d == Dir::rx ? "Частота приема (МГц)" : "Частота передачи (МГц)");
      // The three stored bytes, low to top, start at the channel's step-count field for that
      // direction; each case gives them exactly.
      EXPECT_EQ(b[layout::offset_of(layout::step_count_field(d), n)], c.low) << c.typed;
      EXPECT_EQ(b[(layout::offset_of(layout::step_count_field(d), n) + 1)], c.mid) << c.typed;
      EXPECT_EQ(b[(layout::offset_of(layout::step_count_field(d), n) + 2)], c.top) << c.typed;
      EXPECT_EQ(blok_to_frq_str(b, n, d), c.shown);
      // For "150,001", 150001000 Hz lies on neither raster and comes back as 150000000; for
      // "446,006251" it comes back as 446005000. form3.frq carries that lowered value, not the
      // typed one.
      EXPECT_EQ(form3.frq, c.stored) << "the rounded value replaces the entry";
      // Only the three step-count bytes may differ; the direction's other fields and every other
      // channel stay as new_blok left them.
      expect_only_changed(before, {layout::offset_of(layout::step_count_field(d), n), (layout::offset_of(layout::step_count_field(d), n) + 1), (layout::offset_of(layout::step_count_field(d), n) + 2)});
    }
  }
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ChannelEntry, EveryBandTakesItsEdgesAndRefusesOneHertzBeyond) {
  // The start-up limits are checked along with each band's own limits.
  std::vector<BandLimits> all{kStartupLimits};
  for (int band = 0; band < kBandCount; ++band) all.push_back(*band_limits(band));
  for (const BandLimits& lim : all) {
    // Exact edges must be accepted without a message; mhz_text writes them to the hertz, for
    // example 146000000 as "146,000000".
    for (std::int64_t hz : {std::int64_t{lim.lower}, std::int64_t{lim.upper}}) {
      prompts.messages.clear();
      will_type(mhz_text(hz));
      // Accepted entries go to channel 5 transmit, so b changes here; the refused ones below go to
      // receive and are compared against a copy taken just before.
      in_frq(b, 5, Dir::tx, lim, form3);
      EXPECT_TRUE(prompts.messages.empty()) << hz;
      EXPECT_EQ(frequency_hz(b, 5, Dir::tx), hz);
    }
    // One hertz outside either edge must be refused with the single warning and leave b unchanged.
    for (std::int64_t hz : {std::int64_t{lim.lower} - 1, std::int64_t{lim.upper} + 1}) {
      prompts.messages.clear();
      const Blok before = b;
      will_type(mhz_text(hz));
      in_frq(b, 5, Dir::rx, lim, form3);
      ASSERT_EQ(prompts.messages.size(), 1u) << hz;
      EXPECT_EQ(prompts.messages[0].text, "Введенная частота вне диапазона!");
      EXPECT_EQ(prompts.messages[0].caption, "Ошибка ввода");
      EXPECT_EQ(prompts.messages[0].icon, QMessageBox::Warning);
      EXPECT_EQ(prompts.messages[0].buttons, QMessageBox::Ok);
      EXPECT_EQ(b, before) << hz;
    }
  }
}

TEST_F(ChannelEntry, FarAboveOrBelowEveryBandIsRefused) {
  // Each text is far outside band 1, either very large or a fraction of a megahertz; each must
  // give exactly one message and no change.
  for (const char* typed : {"4441", ",146000000", ",5", "9999999999"}) {
    prompts.messages.clear();
    const Blok before = b;
    will_type(QString::fromLatin1(typed));
    in_frq(b, 1, Dir::rx, *band_limits(1), form3);
    EXPECT_EQ(prompts.messages.size(), 1u) << typed;
    EXPECT_EQ(b, before) << typed;
  }
}

TEST_F(ChannelEntry, NoEntryStoresNothingAndSaysNothing) {
  const Blok before = b;
  will_type("");                          // "Да" on an empty field
  in_frq(b, 3, Dir::rx, *band_limits(1), form3);
  will_type("146,5", Qt::Key_Escape);     // a valid frequency, then Escape
  in_frq(b, 3, Dir::rx, *band_limits(1), form3);
  // A lone comma counts as no entry: no message and nothing stored.
  will_type(",");
  in_frq(b, 3, Dir::tx, *band_limits(1), form3);
  // Typing a valid frequency and closing the window through close() must also store nothing.
  when_modal<TForm3>([](TForm3* f) {
    QTest::keyClicks(f->AdvEdit1, "146,5");
    f->close();
  });
  in_frq(b, 3, Dir::tx, *band_limits(1), form3);
  EXPECT_EQ(b, before);
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ChannelEntry, SubToneChoicesAreStoredForEveryChannelAndDirection) {
  // Every channel and both directions, each choosing inverted DCS 754, so the layout offsets are
  // checked for all of them.
  for (int n = 1; n <= kChannelCount; ++n) {
    for (Dir d : {Dir::rx, Dir::tx}) {
      const Blok before = b;
      will_choose([this](TForm4* f) {
        QTest::mouseClick(radio(f, ToneKind::dcs), Qt::LeftButton);
        f->ComboBox2->setCurrentText("754");
        f->CheckBox1->setChecked(true);
      });
      in_tone(b, n, d, form4);
      EXPECT_EQ(caption, d == Dir::rx ? "Субтон приема" : "Субтон передачи");
      // The type byte for inverted DCS; the two value bytes follow, and all other bytes must stay
      // as they were.
      EXPECT_EQ(b[layout::offset_of(layout::tone_type_field(d), n)], 0x78) << n;
      EXPECT_EQ(b[(layout::offset_of(layout::tone_value_field(d), n) + 1)], 0x01);
      EXPECT_EQ(b[layout::offset_of(layout::tone_value_field(d), n)], 0xEC);
      expect_only_changed(before, {layout::offset_of(layout::tone_type_field(d), n), (layout::offset_of(layout::tone_value_field(d), n) + 1), layout::offset_of(layout::tone_value_field(d), n)});
    }
  }
}

TEST_F(ChannelEntry, TheDialogOpensOnTheChannelsToneAndYesUnchangedKeepsIt) {
  // Channels 2 to 4 are preset below with a CTCSS, a DCS and an inverted DCS tone; channel 5 keeps
  // the default from new_blok(1), which shows as off.
  const std::uint8_t types[] = {kToneCtcss, kToneDcs, kToneDcsInverted, kToneOff};
  const char* texts[] = {"  CTC 123,0", "   DCS 371", "  -DCS 411", " Выключен"};
  b[layout::offset_of(layout::tone_type_field(Dir::rx), 2)] = 0x38, b[(layout::offset_of(layout::tone_value_field(Dir::rx), 2) + 1)] = 0x12, b[layout::offset_of(layout::tone_value_field(Dir::rx), 2)] = 0x30;
  b[layout::offset_of(layout::tone_type_field(Dir::rx), 3)] = 0x58, b[(layout::offset_of(layout::tone_value_field(Dir::rx), 3) + 1)] = 0x00, b[layout::offset_of(layout::tone_value_field(Dir::rx), 3)] = 0xF9;
  b[layout::offset_of(layout::tone_type_field(Dir::rx), 4)] = 0x78, b[(layout::offset_of(layout::tone_value_field(Dir::rx), 4) + 1)] = 0x01, b[layout::offset_of(layout::tone_value_field(Dir::rx), 4)] = 0x09;
  for (int i = 0; i < 4; ++i) {
    const int n = i + 2;
    const Blok before = b;
    // Pressing "Да" without touching anything must write back exactly what the dialog opened with.
    will_choose([](TForm4*) {});
    in_tone(b, n, Dir::rx, form4);
    EXPECT_EQ(b, before) << n;
    EXPECT_EQ(tone_type(b, n, Dir::rx), types[i]);
    // The separator passed here is the one the text uses, so "CTC 123,0" has a comma.
    EXPECT_EQ(blok_to_stone_str(b, n, Dir::rx, ","), texts[i]);
  }
}

TEST_F(ChannelEntry, TypedTonesAreReadByDigitPosition) {
  will_choose([this](TForm4* f) {
    QTest::mouseClick(radio(f, ToneKind::ctcss), Qt::LeftButton);
    f->ComboBox1->setEditText("88.5");
  });
  // Each hex digit of the two value bytes holds one decimal digit of the tone, so "88.5" gives
  // 0x08 and then 0x85.
  in_tone(b, 7, Dir::tx, form4);
  EXPECT_EQ(tone_type(b, 7, Dir::tx), kToneCtcss);
  EXPECT_EQ(b[(layout::offset_of(layout::tone_value_field(Dir::tx), 7) + 1)], 0x08);
  EXPECT_EQ(b[layout::offset_of(layout::tone_value_field(Dir::tx), 7)], 0x85);

  will_choose([this](TForm4* f) {
    QTest::mouseClick(radio(f, ToneKind::dcs), Qt::LeftButton);
    f->ComboBox2->setEditText("411");
  });
  in_tone(b, 7, Dir::rx, form4);
  EXPECT_EQ(b[(layout::offset_of(layout::tone_value_field(Dir::rx), 7) + 1)], 1);
  EXPECT_EQ(b[layout::offset_of(layout::tone_value_field(Dir::rx), 7)], 0x09);
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ChannelEntry, AnUnreadableTypedToneIsReportedAndTheFieldStaysAsItWas) {
  // Channel 9 transmit starts with a DCS tone rather than the default, so a failed entry has to
  // leave a value that is not the default.
  b[layout::offset_of(layout::tone_type_field(Dir::tx), 9)] = 0x58, b[(layout::offset_of(layout::tone_value_field(Dir::tx), 9) + 1)] = 0x00, b[layout::offset_of(layout::tone_value_field(Dir::tx), 9)] = 0xF9;
  const struct {
    ToneKind kind;
    const char* text;
  } cases[] = {{ToneKind::ctcss, "12x,5"}, {ToneKind::ctcss, "88"}, {ToneKind::ctcss, ""},
               {ToneKind::ctcss, "тон"},   {ToneKind::dcs, "7a4"},   {ToneKind::dcs, "02"},
               {ToneKind::dcs, "023 "},    {ToneKind::dcs, "-23"}};
  // Covered: letters, too few digits, an empty field, Cyrillic text, a trailing space and a sign;
  // each must produce one message that quotes the text.
  for (const auto& c : cases) {
    prompts.messages.clear();
    const Blok before = b;
    will_choose([this, c](TForm4* f) {
      QTest::mouseClick(radio(f, c.kind), Qt::LeftButton);
      (c.kind == ToneKind::ctcss ? f->ComboBox1 : f->ComboBox2)->setEditText(QString::fromUtf8(c.text));
    });
    in_tone(b, 9, Dir::tx, form4);
    EXPECT_EQ(b, before) << c.text;
    ASSERT_EQ(prompts.messages.size(), 1u) << c.text;
    EXPECT_EQ(prompts.messages[0].caption, "Ошибка ввода");
    EXPECT_TRUE(prompts.messages[0].text.contains(QString::fromUtf8(c.text))) << c.text;
  }
}

TEST_F(ChannelEntry, NoAndTheCloseBoxLeaveTheSubToneAlone) {
  b[layout::offset_of(layout::tone_type_field(Dir::rx), 1)] = 0xEA;  // type 6, which the program never writes
  const Blok before = b;
  // The last argument false presses "Нет" after choosing CTCSS.
  will_choose([this](TForm4* f) { QTest::mouseClick(radio(f, ToneKind::ctcss), Qt::LeftButton); }, false);
  in_tone(b, 1, Dir::rx, form4);
  // Choosing CTCSS and then closing the dialog must also leave the byte as it was.
  when_modal<TForm4>([this](TForm4* f) {
    QTest::mouseClick(radio(f, ToneKind::ctcss), Qt::LeftButton);
    f->close();
  });
  in_tone(b, 1, Dir::rx, form4);
  EXPECT_EQ(b, before);
  // An unknown type opens on "Выключен": "Да" clears it, keeping the low bits of the byte.
  will_choose([](TForm4*) {});
  in_tone(b, 1, Dir::rx, form4);
  EXPECT_EQ(b[layout::offset_of(layout::tone_type_field(Dir::rx), 1)], 0x0A);
}

TEST_F(ChannelEntry, AChannelsToneIsFoundInTheListWhateverTheDecimalSeparator) {
  // The list shows the tones with a comma; the channel's tone must still be the one offered.
  for (const char* tone : kCtcssTones) {
    // The DCS fields are filled in, but the kind selects CTCSS, so only the CTCSS tone is stored
    // for channel 11 receive.
    ToneChoice ctc{ToneKind::ctcss, tone, "023", false};
    ASSERT_TRUE(store_tone(b, 11, Dir::rx, ctc).ok);
    // preset reads the type and value straight from the blok; the list entry and choice() must
    // both give back the same tone text.
    form4.preset(tone_type(b, 11, Dir::rx), tone_value(b, 11, Dir::rx));
    EXPECT_EQ(form4.ComboBox1->currentText(), QString::fromLatin1(tone));
    EXPECT_EQ(form4.choice().ctcss_text, tone);
  }
  for (const char* code : kDcsCodes) {
    for (bool inverted : {false, true}) {
      // Every DCS code, normal and inverted, goes through the same store, preset and choice round
      // trip on transmit.
      ASSERT_TRUE(store_tone(b, 11, Dir::tx, {ToneKind::dcs, "67,0", code, inverted}).ok);
      form4.preset(tone_type(b, 11, Dir::tx), tone_value(b, 11, Dir::tx));
      const ToneChoice back = form4.choice();
      EXPECT_EQ(back.kind, ToneKind::dcs);
      EXPECT_EQ(back.dcs_text, code);
      EXPECT_EQ(back.inverted, inverted);
    }
  }
}

}  // namespace
}  // namespace tirel
