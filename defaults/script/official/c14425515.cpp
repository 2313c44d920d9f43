// You can Special Summon 1 Fiend monster from your hand. (Quick Effect): if you have no cards in
// your hand, you can banish this card from your Graveyard; your opponent chooses 1 of these for
// the rest of this turn: reveal the top card of your Deck, and if it is a monster, effect damage
// you would take is inflicted to your opponent instead, but if it is not, you take 4000 damage; or
// you take no effect damage. You can use each effect of this card's name once per turn.
#include "families/infernity.h"

namespace c14425515 {

constexpr Passcode id = 14425515;

static bool fiend(Card c) { return c.IsRace(RACE_FIEND) && c.IsMonster(); }

static bool dmgtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetPossibleOperationInfo(CATEGORY_DAMAGE, Amount(call.tp, 4000));
  return true;
}

static bool by_effect(Effect, Effect, int, Reason r) { return (r & REASON_EFFECT) != 0; }

static int no_effect_damage(Effect, Effect, int amount, Reason r) {
  return (r & REASON_EFFECT) ? 0 : amount;
}

static void dmgop(const Call& call) {
  Card c = call.Handler();
  Card top = Duel::GetDecktopGroup(call.tp, 1).GetFirst();
  int choice = Duel::SelectEffect(call.Opponent(), {{static_cast<bool>(top), aux::Stringid(id, 2)},
                                                    {true, aux::Stringid(id, 3)}});
  if (choice == 1) {
    Duel::ConfirmDecktop(call.tp, 1);
    if (!top.IsMonster()) {
      Duel::Damage(call.tp, 4000, REASON_EFFECT);
      return;
    }
    PlayerEffect(c, EFFECT_REFLECT_DAMAGE, Side::You)
        .SetDescription(aux::Stringid(id, 4))
        .AddProperty(EFFECT_FLAG_CLIENT_HINT)
        .SetValue(by_effect)
        .SetReset(RESET_PHASE | PHASE_END)
        .RegisterFor(call.tp);
  } else if (choice == 2) {
    Effect rule = PlayerEffect(c, EFFECT_CHANGE_DAMAGE, Side::You)
                      .SetDescription(aux::Stringid(id, 5))
                      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
                      .SetValue(no_effect_damage)
                      .SetReset(RESET_PHASE | PHASE_END)
                      .RegisterFor(call.tp);
    rule.Clone().SetCode(EFFECT_NO_EFFECT_DAMAGE).RegisterFor(call.tp);
  }
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(Yours(LOCATION_HAND, fiend)))
      .SetCountLimit(1, {id, 0})
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DAMAGE)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, {id, 1})
      .SetCondition(infernity::YourHandIsEmpty)
      .SetCost(Cost::SelfBanish)
      .SetTarget(dmgtg)
      .SetOperation(dmgop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14425515
