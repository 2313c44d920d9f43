// Target 2 of your banished Psychic monsters: return them to the Graveyard, then draw 1 card.
#include "card_script.h"
#include "families/draw_spells.h"

namespace c24707869 {

// Activation targets exactly two face-up banished Psychic monsters of the player, and resolution
// sends them back and then draws.
constexpr Passcode id = 24707869;

static bool psychic(Card c) { return c.IsFaceup() && c.IsRace(RACE_PSYCHIC); }

static bool target(const Call& call) {
  Query banished = Own(call.tp, LOCATION_REMOVED).Where(psychic);
  if (call.chkc) return banished.Matches(call.chkc);
  // Both halves must be possible up front: with one matching card, or when the player cannot draw,
  // activation is refused.
  if (call.IsProbe())
    return Duel::IsPlayerCanDraw(call.tp, 1) && Duel::IsExistingTarget(banished, 2);
  step::Target(call.tp, HINTMSG_TOGRAVE, banished, 2);
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void activate(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  // All or nothing: if only one target is left, size() is 1, so nothing is returned and nothing is
  // drawn.
  if (targets.size() != 2) return;
  Duel::SendtoGrave(targets, REASON_EFFECT | REASON_RETURN);
  draw_spells::DrawAfterwards(call.tp, 1);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24707869
