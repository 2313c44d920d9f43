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
  MaterialOptions options;

  // The cards that the options name, or else the player's monsters; none face-down on the field.
  Group Candidates() const;
  // Whether materials can be found: `rule` narrowed by the options and the need for a zone.
  bool CanGather(const Group& pool, const Pick& rule) const;
  // The player's choice of them. Empty when the player backs out.
  Group Gather(const Group& pool, const Pick& rule) const;
};

AsMaterial As(Card summoned, Reason kind, Player player = PLAYER_NONE);

// Duel::GetFieldGroup, with only the face-up cards if so asked. While the legal moves are listed,
// the procedures asked in turn share what it found, as long as the listing mark stays the same.
Group CardsIn(Player player, Location own, Location opposing, bool face_up_only);

// The three steps of a procedure.
struct Steps {
  std::function<bool(const Attempt&)> is_possible;
  std::function<Group(const Attempt&)> choose;
  std::function<void(Card summoned, const Group& materials)> use = {};  // to the Graveyard, if none
};
Effect AddProcedure(Card c, Reason kind, const Steps& steps);

// Whether the card has an effect of that code whose value, if any, accepts the summon.
bool Permits(Card card, EffectCode code, const AsMaterial& as);

// The totals that some cards can reach, when each may count as either of two numbers.
class Totals {
 public:
  void Add(int value, int other_value);
  bool Has(int total) const { return total >= 0 && total < kLimit && (bits_ >> total & 1); }
  bool HasBelow(int total) const;

 private:
  static constexpr int kLimit = 64;
  std::uint64_t bits_ = 1;
};

}  // namespace gathering
