/*
 * Enters a list's rows into a copy of a parameter set and turns list problems into text.
 * enter_rows returns early on the rows' own problems. Before it copies anything it checks the
 * choice, the room left for rows without a channel of their own, and whether every chosen row can
 * enter. Only then does it enter the rows and, if asked, switch off the channels that follow. The
 * result carries the copy only when every row went in.
 */
#include "files/channel_list.h"

#include "blok/channel.h"
#include "files/texts.h"

namespace tirel {
namespace {

ListImport refused(ListImport r, std::string why) {
  r.errors.push_back({0, 0, std::move(why)});
  return r;
}

}  // namespace

std::string problem_text(const ListProblem& p) {
  if (p.line <= 0) return p.message;
  std::string where = files_text::line_text(p.line);
  if (p.column > 0) where += files_text::kColumnWord + std::to_string(p.column);
  return where + files_text::kWhereSeparator + p.message;
}

ListImport enter_rows(const Blok& base, const ListRows& rows, const Placement& where) {
  ListImport r;
  r.encoding = rows.encoding;
  if (!rows.problems.empty()) {
    r.errors = rows.problems;
    return r;
  }
  std::vector<std::size_t> chosen;
  if (where.chosen) {
    chosen = *where.chosen;
    if (chosen.empty()) return refused(std::move(r), files_text::kNoRowChosen);
  } else {
    for (std::size_t i = 0; i < rows.rows.size(); ++i) chosen.push_back(i);
  }
  // Counts the rows that go one after another. An index past the end is counted too, and the next
  // check refuses it.
  int in_order = 0;
  for (const std::size_t i : chosen)
    if (i >= rows.rows.size() || rows.rows[i].channel == 0) ++in_order;
  const int first = where.first_channel;
  // Example: with first_channel at kChannelCount - 1 there is room for 2 rows, so 3 rows without a
  // channel are refused. The message clamps first to 1 so the room it states is never more than
  // the whole set.
  if (in_order > 0 && (first < 1 || first > kChannelCount || in_order > channels_from(first)))
    return refused(std::move(r), files_text::too_many_rows_text(static_cast<std::size_t>(in_order), first,
                                                                 channels_from(first < 1 ? 1 : first)));
  for (const std::size_t i : chosen)
    if (i >= rows.rows.size() || !rows.rows[i].can_enter || !rows.rows[i].enter)
      return refused(std::move(r), files_text::kBadRowChosen);
  // The whole new set is made first; the caller puts it in place at once.
  Blok b = base;
  int next = first;
  for (const std::size_t i : chosen) {
    const ListRow& row = rows.rows[i];
    // Rows that name their own channel do not move `next`.
    const int n = row.channel != 0 ? row.channel : next++;
    // A row can fail after earlier rows have gone into `b`, but `b` is local, so `base` and the
    // result stay unchanged.
    if (n < 1 || n > kChannelCount || !row.enter(b, n)) return refused(std::move(r), files_text::row_refused_text(row.line));
  }
  // `next` is the channel after the last row placed in order; when no row went in order it is
  // still first_channel.
  if (where.switch_off_rest)
    for (int n = next; n <= kChannelCount; ++n) {
      Channel ch = read_channel(b, n);
      ch.off = true;
      write_channel(b, n, ch);
    }
  r.ok = true;
  r.blok = b;
  // Counts every chosen row, both the ones that name their channel and the ones placed in order.
  r.channels = static_cast<int>(chosen.size());
  return r;
}

}  // namespace tirel
