// Unaffected by the effects of monsters that have no Level or a higher Level than this card. Once
// per turn by name: banish up to 3 cards from your Graveyard; this card gains as many Levels this
// turn.
#include "card_script.h"

namespace c1566817 {

constexpr Passcode id = 1566817;

static bool immval(Effect e, Effect te) {
  if (!te.IsMonsterEffect()) return false;
  Card monster = te.GetHandler();
  return !monster.HasLevel() || monster.GetLevel() > e.GetHandler().GetLevel();
}

static bool costfilter(Card c) { return c.IsAbleToRemoveAsCost() && aux::SpElimFilter(c); }

static bool lvcost(const Call& call) {
  Query cards =
      Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where(costfilter).Except(call.Handler());
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(cards);
  Group chosen = step::Select(call.tp, HINTMSG_REMOVE, cards, 1, 3);
  call.e.SetLabel(Duel::Remove(chosen, POS_FACEUP, REASON_COST));
  return true;
}

static void lvop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) {
    step::Give(c, c, EFFECT_UPDATE_LEVEL, call.e.GetLabel(), RESETS_STANDARD_DISABLE_PHASE_END);
  }
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_IMMUNE_EFFECT).WhileIn(LOCATION_MZONE).SetValue(immval).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(lvcost)
      .SetOperation(lvop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1566817
