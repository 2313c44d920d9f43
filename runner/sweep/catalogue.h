// The printed data as a sweep looks it up, indexed once for the whole sweep, so that the work done
// for a card follows the cards that it relates to and not the number of rows.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "referee.h"

namespace runner {

class Catalogue {
 public:
  using Rows = std::vector<std::uint32_t>;  // places in the database's cards, ascending

  explicit Catalogue(const CardPool& pool);

  const std::vector<PrintedData>& Cards() const { return cards_; }
  // The cards that a made-up one cannot stand for: those with a script, a constant's name, or a
  // name that a script lists, and those that bear such a name. The others differ from made-up cards
  // only in what made-up cards have as well, unless a script of their family names them.
  const Rows& Distinct() const { return distinct_; }
  // The cards of a family, and those with a set code of the archetype's base (of its own or of a
  // sub-archetype); none for what the data does not hold.
  const Rows& OfFamily(std::string_view family) const;
  const Rows& OfBase(Archetype archetype) const;

  // Counts the rows that the studies and searches look at, which tells what a sweep costs.
  void Examine(std::size_t rows) const { examined_.fetch_add(rows, std::memory_order_relaxed); }
  std::int64_t Examined() const { return examined_.load(std::memory_order_relaxed); }

 private:
  const std::vector<PrintedData>& cards_;
  Rows distinct_;
  std::unordered_map<std::string_view, Rows> families_;
  std::unordered_map<unsigned, Rows> bases_;
  mutable std::atomic<std::int64_t> examined_ = 0;
};

}  // namespace runner
