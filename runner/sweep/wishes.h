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
  bool is_pretending() const { return depth_ > 0; }

 private:
  void ConsiderWithin(const Query& query, int wanted);
  std::optional<Wish> Search(const Query& query, int wanted);
  std::optional<Wish> SearchNear(const Query& query, int wanted);
  std::optional<Wish> SearchDatabase(const Query& query, int wanted);
  void AddAlternatives(Wish& wish, const Query& query);
  bool Satisfies(Wish& wish, const Query& query);
  void Remember(const Wish& wish);
  Card& Dummy();  // the card shown at the current depth

  const Subject& subject_;
  ActivatedEffect* focus_;
  Dice dice_;
  std::vector<Card> dummies_;
  std::vector<std::pair<Location, Location>> searched_;
  int depth_ = 0;  // of the card being shown: 1 for the one that the effect looks for
  // While a shown card is tried, the wishes of the filters that it made look in turn.
  std::vector<Wish>* companions_ = nullptr;
  int nested_searches_ = 0;
  bool finds_companions_ = true;
};

}  // namespace runner
