// The set the window works on: every change is announced once it is complete, steps are kept
// for undo with the set's name and band, and "modified" follows the bytes.
#include <gtest/gtest.h>

#include <vector>

#include "blok/default_blok.h"
#include "blok/layout.h"
#include "qstring_print.h"
#include "ui/param_set.h"

namespace tirel::test {
namespace {

// What the window would see of the set each time it redraws.
struct Seen {
  std::uint8_t byte_779;
  QString file;
  int band;
  bool modified;
  bool operator==(const Seen&) const = default;
};

class SetAnnouncements : public ::testing::Test {
 protected:
  void SetUp() override {
    QObject::connect(&set, &ParamSet::changed, [this] {
      seen.push_back({set.blok()[779], set.name().file, set.remembered_band(), set.modified()});
    });
  }
  ParamSet set;
  std::vector<Seen> seen;
};

TEST_F(SetAnnouncements, AnEditIsAnnouncedOnceWhenItEndsWithItsNameAndBand) {
  const QString file = QStringLiteral("/home/u/Save/a.t12");
  set.start(new_blok(1), SetName::of_file(file));
  seen.clear();
  set.edit(QStringLiteral("чтение"), [&](Blok& b) {
    b[779] = 0x09;
    b[1480] = 4;  // the band code
    set.rename({QString(), SetName::Origin::radio});
    set.take_band(4);
    // Nothing is redrawn half-way: the window would show the old band with the new bytes.
    EXPECT_TRUE(seen.empty());
  });
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], (Seen{0x09, QString(), 4, true}));
  EXPECT_EQ(set.band_limits().lower, 349000000);
  EXPECT_EQ(set.band_limits().upper, 371000000);

  // Undone, the set gets its file back, and its band follows the restored band code.
  ASSERT_TRUE(set.undo());
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1], (Seen{0x06, file, 1, false}));
  EXPECT_EQ(set.band_limits().lower, 136000000);
  ASSERT_TRUE(set.redo());
  EXPECT_EQ(seen.back(), (Seen{0x09, QString(), 4, true}));
  EXPECT_FALSE(set.redo());
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(SetAnnouncements, EachChangeOutsideAnEditIsAnnouncedAtOnce) {
  set.rename(SetName::of_file(QStringLiteral("/x/b.t12")));
  set.mark_modified();
  set.mark_saved();
  set.take_band(9);  // no such band: the limits stay, the window redraws all the same
  set.start(new_blok(2), {});
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0], (Seen{0x06, QStringLiteral("/x/b.t12"), 1, false}));
  EXPECT_EQ(seen[1], (Seen{0x06, QStringLiteral("/x/b.t12"), 1, true}));
  EXPECT_EQ(seen[2], (Seen{0x06, QStringLiteral("/x/b.t12"), 1, false}));
  EXPECT_EQ(seen[3], seen[2]);
  EXPECT_EQ(set.band_limits().lower, 146000000);  // still the start-up limits
  EXPECT_EQ(set.band_limits().upper, 174000000);
  EXPECT_EQ(seen[4], (Seen{0x06, QString(), 1, false}));
  EXPECT_EQ(set.blok(), new_blok(2));
}

TEST_F(SetAnnouncements, StepsAreKeptOnlyForChangesAndAnInnerEditJoinsTheOuterOne) {
  set.edit(QStringLiteral("ничего"), [](Blok&) {});
  EXPECT_FALSE(set.history().can_undo());
  EXPECT_EQ(seen.size(), 1u);  // a click that changed nothing still redraws

  set.edit(QStringLiteral("ширина канала, канал 3"), [&](Blok& b) {
    b[54] ^= 0x10;
    set.edit(QStringLiteral("частота приема, канал 3"), [](Blok& inner) { inner[52] = 0x11; });
  });
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(set.history().undo_count(), 1u);
  EXPECT_EQ(set.history().undo_label(), "ширина канала, канал 3");
  ASSERT_TRUE(set.undo());
  EXPECT_EQ(set.blok(), new_blok(1));
  EXPECT_FALSE(set.modified());
}

TEST_F(SetAnnouncements, ModifiedFollowsTheBytesUntilTheBaselineIsForgotten) {
  EXPECT_FALSE(set.modified());
  set.edit(QStringLiteral("a"), [](Blok& b) { b[779] = 0x09; });
  EXPECT_TRUE(set.modified());
  set.mark_saved();
  EXPECT_FALSE(set.modified());
  ASSERT_TRUE(set.undo());
  EXPECT_TRUE(set.modified());  // the saved bytes are no longer shown
  ASSERT_TRUE(set.redo());
  EXPECT_FALSE(set.modified());
  set.mark_modified();
  set.edit(QStringLiteral("b"), [](Blok& b) { b[779] = 0x06; });
  ASSERT_TRUE(set.undo());
  EXPECT_TRUE(set.modified());  // a forgotten baseline stays forgotten until a save
  set.start(new_blok(1), {});
  EXPECT_FALSE(set.modified());
  EXPECT_FALSE(set.history().can_undo());
  EXPECT_FALSE(set.history().can_redo());
}

}  // namespace
}  // namespace tirel::test
