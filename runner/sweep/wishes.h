// Learning which cards an effect needs, by showing made-up ones to the filters that found nothing.
#pragma once

#include "dice.h"
#include "subject.h"

namespace runner {

// Serves one round, and adds to the wishes of its focus, if it has one.
class WishFinder {
 public:
  WishFinder(const Subject& subject, ActivatedEffect* focus, Dice dice)
      : subject_(subject), focus_(focus), dice_(dice) {}

  // `asker` is null for the subject's summon procedure, which serves all of its effects.
  void Consider(const ActivatedEffect* asker, const Query& query, int wanted);
  // A script is being shown a card that is not really there, so its faults do not count.
  bool is_pretending() const { return pretending_; }

 private:
  std::optional<Wish> Search(const Query& query, int wanted);
  std::optional<Wish> SearchDatabase(const Query& query, int wanted);
  void AddAlternatives(Wish& wish, const Query& query);
  bool Satisfies(const Wish& wish, const Query& query);
  void Remember(const Wish& wish);

  const Subject& subject_;
  ActivatedEffect* focus_;
  Dice dice_;
  Card dummy_;
  std::vector<std::pair<Location, Location>> searched_;
  bool pretending_ = false;
};

}  // namespace runner
