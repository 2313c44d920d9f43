// This card is also WIND while on the field. You can banish 1 WIND monster and 1 DARK monster from
// your Graveyard: Special Summon this card from your hand. You can banish 1 WIND monster and 1 DARK
// monster from your hand: Special Summon this card from your Graveyard. Your opponent cannot Set
// cards, change monsters to face-down Defense Position, or Special Summon monsters face-down.
#include "families/simorgh.h"

namespace c11366199 {

constexpr Passcode id = 11366199;

static bool wind(Card c) { return c.IsAttribute(ATTRIBUTE_WIND); }
static bool dark(Card c) { return c.IsAttribute(ATTRIBUTE_DARK); }

static Pick pair(Player tp) {
  return {.min = 2,
          .check = [tp](const Group& g) -> Verdict {
            return g.size() == 2 && price::OneOfEach(wind, dark)(g).ok && aux::ChkfMMZ(tp, 1)(g).ok;
          },
          .hint = HINTMSG_REMOVE};
}

static Callback banish_pair(Location from) {
  return [from](const Call& call) {
    Group pool =
        Duel::GetMatchingGroup(Own(call.tp, from).Except(call.Handler()).Where([from](Card c) {
          return c.IsMonster() && c.IsAbleToRemoveAsCost() &&
                 (from == LOCATION_HAND || aux::SpElimFilter(c, {.faceup = true}));
        }));
    Pick pick = pair(call.tp);
    if (call.IsProbe()) {
      return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -2 && pool.IsExists(wind) &&
             pool.IsExists(dark) && aux::CanSelectGroup(pool, pick);
    }
    Group chosen = aux::SelectUnselectGroup(call.tp, pool, pick);
    if (chosen.size() == 2) Duel::Remove(chosen, POS_FACEUP, REASON_COST);
    return true;
  };
}

static bool facedown_summon(Effect, Card, Player, SummonType, Position position) {
  return (position & POS_FACEDOWN) != 0;
}

static void initial_effect(Card c) {
  simorgh::AddWindOnField(c);

  Effect summon = Ignition(c, LOCATION_HAND)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCost(banish_pair(LOCATION_MZONE | LOCATION_GRAVE))
                      .Does(action::SummonSelf())
                      .Register();
  summon.Clone().SetRange(LOCATION_GRAVE).SetCost(banish_pair(LOCATION_HAND)).Register();

  for (Code code : {EFFECT_CANNOT_MSET, EFFECT_CANNOT_SSET, EFFECT_CANNOT_TURN_SET}) {
    PlayerEffect(c, LOCATION_MZONE, code, Side::Opponent).Register();
  }
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::Opponent)
      .SetTarget(facedown_summon)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11366199
