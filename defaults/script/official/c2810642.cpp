// Cannot be Normal Summoned or Set; must be Special Summoned by a card effect. When an opponent's
// monster declares an attack while you control no monsters: Special Summon this card from the hand
// and a CARD_PSYFRAME_DRIVER from the hand, Deck or Graveyard, destroy the attacker, then end the
// Battle Phase. Banish the two in the End Phase.
#include "families/battle_summons.h"

namespace c2810642 {

constexpr Passcode id = 2810642;
constexpr Location kDriverPlaces = LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE;

static bool condition(const Call& call) {
  return aux::OpponentAttacks(call) &&
         (Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0 ||
          Duel::IsPlayerAffectedByEffect(call.tp, CARD_PSYFRAME_LAMBDA));
}

static Query drivers(const Call& call) {
  Query named =
      Own(call.tp, kDriverPlaces).Where([](Card c) { return c.IsCode(CARD_PSYFRAME_DRIVER); });
  return step::GraveGuarded(call, named.Where(step::Summonable(call)));
}

static bool target(const Call& call) {
  Card attacker = Duel::GetAttacker();
  if (call.IsProbe()) {
    return step::CanSummonAtOnce(call.tp, 2) && attacker.IsRelateToBattle() &&
           step::CanSummonSelf(call) && Duel::IsExistingMatchingCard(drivers(call));
  }
  Duel::SetTargetCard(attacker);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(2, call.tp, kDriverPlaces));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(attacker));
  return true;
}

static void rmop(const Group& marked) { Duel::Remove(marked, POS_FACEUP, REASON_EFFECT); }

static void operation(const Call& call) {
  if (!step::CanSummonAtOnce(call.tp, 2) || !step::RelatedSelf(call)) return;
  Card driver = step::SelectOne(call.tp, HINTMSG_SPSUMMON, drivers(call));
  if (!driver) return;
  // Marked with this card's field ID from the hand, so that each use banishes only its own pair.
  // A monster whose summon failed stays unmarked in its place.
  int tag = call.Handler().GetFieldID();
  Group summoned;
  for (Card monster : {driver, call.Handler()}) {
    if (!Duel::SpecialSummonStep(monster, call.tp)) continue;
    monster.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.label = tag});
    summoned.AddCard(monster);
  }
  Duel::SpecialSummonComplete();
  // Each End Phase banishes those still marked, until one finds none.
  aux::AtEndPhaseWhileMarked(call.Handler(), call.tp, summoned, id, tag, rmop);
  Card attacker = step::RelatedTarget(call);
  if (!attacker || Duel::Destroy(attacker, REASON_EFFECT) == 0) return;
  Duel::BreakEffect();
  step::EndBattlePhase(call.Opponent());
}

static void initial_effect(Card c) {
  c.EnableUnsummonable();
  c.AddMustBeSpecialSummonedByCardEffect();

  battle_summons::SummonFromHand(c, id, EVENT_ATTACK_ANNOUNCE)
      .AddCategory(CATEGORY_DESTROY)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_PSYFRAME_DRIVER}};
}

}  // namespace c2810642
