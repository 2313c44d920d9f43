// You can Normal Summon 1 Insect or Plant in addition to your Normal Summon. Once per turn by name,
// when your Insect or Plant destroys a monster by battle or is destroyed by battle: target 1 of the
// destroyed monsters in a Graveyard; the opponent takes half the ATK it had on the field as damage,
// then you gain that many Life Points.
#include "card_script.h"

namespace c12954226 {

constexpr Passcode id = 12954226;
constexpr Race kRaces = RACE_INSECT | RACE_PLANT;

static bool was_yours(Card c, Player tp) {
  return c.IsPreviousControler(tp) && c.IsPreviousRaceOnField(kRaces);
}

static bool condition(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    Card victor = c.GetReasonCard();
    if (!c.IsLocation(LOCATION_GRAVE) || !victor) return false;
    if (c.IsPreviousControler(tp)) return was_yours(c, tp);
    return victor.IsRelateToBattle() ? victor.IsControler(tp) && victor.IsRace(kRaces)
                                     : was_yours(victor, tp);
  });
}

static bool target(const Call& call) {
  Query destroyed = Both(LOCATION_GRAVE).Where([&call](Card c) {
    return call.eg.IsContains(c) && c.GetPreviousAttackOnField() > 0;
  });
  if (call.IsProbe()) return step::CanTarget(call, destroyed);
  Card tc = step::Found(call.eg.GetFirst());
  if (call.eg.size() > 1) {
    tc = step::Target(call.tp, HINTMSG_TARGET, destroyed).GetFirst();
  } else {
    Duel::SetTargetCard(tc);
  }
  int amount = Half(tc.GetPreviousAttackOnField());
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), amount));
  Duel::SetOperationInfo(CATEGORY_RECOVER, Amount(call.tp, amount));
  return true;
}

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  int dealt = Duel::Damage(call.Opponent(), Half(tc.GetPreviousAttackOnField()), REASON_EFFECT);
  if (dealt == 0) return;
  Duel::BreakEffect();
  Duel::Recover(call.tp, dealt, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  FieldEffect(c, LOCATION_MZONE, EFFECT_EXTRA_SUMMON_COUNT)
      .SetDescription(aux::Stringid(id, 0))
      .SetTargetRange(LOCATION_HAND | LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card monster) { return monster.IsRace(kRaces); })
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DAMAGE | CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12954226
