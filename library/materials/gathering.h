// How the Synchro, Xyz and Link procedures gather their materials. Not for cards.
#pragma once

#include "material_options.h"
#include "subsets.h"

namespace gathering {

// One attempt to summon a monster by a procedure.
struct Attempt {
  Effect procedure;
  AsMaterial as;
  Reason kind;  // REASON_SYNCHRO, REASON_XYZ or REASON_LINK
  const MaterialOptions& options;

  // The cards that the options name, or else the player's monsters; none face-down on the field.
  Group Candidates() const;
  // Calls `take` with each of Candidates() in turn, found first, without a group of their own.
  template <class F>
  void ForEachCandidate(F take) const;
  // The same, then, unless the options give a pool, with each of the opponent's face-up monsters
  // that is not among them.
  template <class F>
  void ForEachOnField(F take) const;
  // Whether materials can be found: `rule` narrowed by the options and the need for a zone. With
  // `no_selection_passes`, the caller knows that the rule passes no selection of the pool without
  // asking a script or trying a great many selections; the options are narrowed as before, asking
  // what they ask, but no selection is tried, and the answer is no.
  bool CanGather(const Group& pool, Pick rule, bool no_selection_passes = false) const;
  // The player's choice of them. Empty when the player backs out.
  Group Gather(const Group& pool, Pick rule) const;
};

AsMaterial As(Card summoned, Reason kind, Player player = PLAYER_NONE);

// Duel::GetFieldGroup, with only the face-up cards if so asked. While the legal moves are listed,
// the procedures asked in turn share what it found, as long as the listing mark stays the same.
Group CardsIn(Player player, Location own, Location opposing, bool face_up_only);

// What CardsIn finds, to be read and not changed: while the legal moves are listed, the very list
// that the procedures share, which stays whole while this handle lives even if the mark changes.
class CardList {
 public:
  explicit CardList(Group cards) : cards_(std::move(cards)) {}
  auto begin() const { return cards_.cards().begin(); }
  auto end() const { return cards_.cards().end(); }
  const std::vector<Card>& cards() const { return cards_.cards(); }

 private:
  Group cards_;  // never changed, and shared only with other CardLists
};
CardList ListIn(Player player, Location own, Location opposing, bool face_up_only);
// The player's face-up monsters and the opponent's, found in that order, and whether, as far as
// the listing knows then, nothing forces a material on the player (KnownToForceNothing).
struct FaceUpMonsters {
  CardList own, opposing;
  bool forcing_nothing = false;
};
FaceUpMonsters MonstersOnField(Player player);

// Whether, earlier in this listing, an effect that makes a card the player's must-be material was
// looked for with no callback run and none was found: then none is, for as long as the listing mark
// stays the same.
bool KnownToForceNothing(Player player);

// The three steps of a procedure.
struct Steps {
  std::function<bool(const Attempt&)> is_possible;
  std::function<Group(const Attempt&)> choose;
  std::function<void(Card summoned, const Group& materials)> use = {};  // to the Graveyard, if none
};
Effect AddProcedure(Card c, Reason kind, const Steps& steps);

// Whether the card has an effect of that code whose value, if any, accepts the summon.
bool Permits(Card card, EffectCode code, const AsMaterial& as);
// The same, and whether it found such an effect, whose value may depend on the summon.
bool Permits(Card card, EffectCode code, const AsMaterial& as, bool& found);

// The totals that some cards can reach, when each may count as either of two numbers.
class Totals {
 public:
  void Add(int value, int other_value);
  // The totals with one more card that may be left out as well.
  void AddOrLeaveOut(int value, int other_value);
  bool Has(int total) const { return total >= 0 && total < kLimit && (bits_ >> total & 1); }
  bool HasBelow(int total) const;

 private:
  static constexpr int kLimit = 64;
  std::uint64_t Plus(int amount) const;
  std::uint64_t bits_ = 1;
};

template <class F>
void Attempt::ForEachCandidate(F take) const {
  if (options.pool || !options.required.empty()) {
    for (Card card : Candidates()) take(card);
    return;
  }
  for (Card card : ListIn(as.player, LOCATION_MZONE, LOCATION_NONE, true)) {
    if (card != as.summoned) take(card);
  }
}

template <class F>
void Attempt::ForEachOnField(F take) const {
  if (options.pool) return ForEachCandidate(take);
  if (!options.required.empty()) {
    Group cards = Candidates().Merge(CardsIn(as.player, LOCATION_NONE, LOCATION_MZONE, true));
    for (Card card : cards) take(card);
    return;
  }
  const FaceUpMonsters monsters = MonstersOnField(as.player);
  for (Card card : monsters.own) {
    if (card != as.summoned) take(card);
  }
  for (Card card : monsters.opposing) take(card);
}

}  // namespace gathering

namespace material {

// IsAllowed, telling also whether it found an effect that may keep the card out, whose value may
// depend on the summon.
bool IsAllowed(Card card, EffectCode ban, const AsMaterial& as, bool& found);
// aux::GetMustBeMaterialGroup, telling also whether it found any effect that may force a material.
Group MustBeMaterial(Player player, Reason kind, Card summoned, bool& found);

}  // namespace material
