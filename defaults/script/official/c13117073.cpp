// 2 monsters with different names. Once per turn by name, if Link Summoned: discard 1 card; in the
// End Phase, add 1 Field or Continuous Spell from your Graveyard to the hand. Your face-up Spells
// cannot be destroyed by the opponent's card effects.
#include "card_script.h"
#include "families/link_monsters.h"

namespace c13117073 {

constexpr Passcode id = 13117073;

static Query spells(Player tp) {
  return Own(tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsSpell() && c.IsType(TYPE_FIELD | TYPE_CONTINUOUS) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static bool can_recover(const Call& call) { return Duel::IsExistingMatchingCard(spells(call.tp)); }

static void recover(const Call& call) {
  Duel::Hint(HINT_CARD, PLAYER_ALL, id);
  step::AddToHand(call.tp, spells(call.tp));
}

static void thop(const Call& call) {
  DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_END)
      .SetCountLimit(1)
      .SetCondition(can_recover)
      .SetOperation(recover)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.min = 2, .max = 2, .check = aux::dncheck});

  link_monsters::LinkSummonTrigger(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1, id)
      .SetCost(Cost::Discard())
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_EFFECT)
      .SetTargetRange(LOCATION_ONFIELD, LOCATION_NONE)
      .SetTarget([](Effect, Card card) { return card.IsFaceup() && card.IsSpell(); })
      .SetValue(aux::indoval)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13117073
