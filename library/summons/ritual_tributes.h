// Finding the Tributes of a Ritual Summon. Only the library includes this.
#pragma once

#include "ritual.h"
#include "subsets.h"

namespace Ritual {

// The cards that one effect could Tribute now.
struct Pool {
  Pool(const Call& call, const Options& options);

  Group cards;
  Group granted;  // further ones, which an EFFECT_EXTRA_RITUAL_MATERIAL opens for some monsters
};

// The search for one monster's Tributes.
class Tributes {
 public:
  Tributes(const Call& call, const Options& options, const Pool& pool, Card monster);

  bool IsPossible() const;
  Group Select() const;
  // Uses up the effects that opened any of the chosen cards.
  void UseGrants(const Group& chosen) const;

 private:
  struct Candidate {
    Card card;
    int value;
    bool whole;  // may be the entire Tribute
    Effect grant;
    std::size_t kind = 0;  // the first candidate that the checks cannot tell from this one
  };

  void Consider(Card card, Effect grant);
  void SortIntoKinds();
  int MostTributes() const;
  const Candidate* Find(Card card) const;
  std::vector<Effect> GrantsBehind(const Group& chosen) const;
  bool CanComplete(const Group& chosen, std::int64_t missing, int least) const;
  bool CanMakeRoom(const Group& chosen, std::int64_t missing) const;
  Verdict JudgeTotal(const Group& chosen, std::int64_t& missing, int& least) const;
  Verdict Judge(const Group& chosen) const;
  Pick MakePick() const;

  const Call& call_;
  const Options& options_;
  Card monster_;
  int needed_;
  std::vector<Candidate> candidates_;
  std::vector<std::size_t> by_value_;  // the candidates, the highest value first
  Group cards_;
  bool alike_merged_ = false;  // no check of a card's own tells alike candidates apart
  int most_ = 0;               // the most Tributes that a group may hold
};

}  // namespace Ritual
