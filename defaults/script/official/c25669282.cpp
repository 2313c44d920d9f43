// Banish 1 face-up Chemicritter monster you control: Special Summon 2 Chemicritter monsters with
// different names from your Deck. You can only activate 1 card of this name per turn. When an
// opponent's monster attacks you directly, except the turn this card was sent to the Graveyard: you
// can banish this card from your Graveyard, then target 1 of your banished face-up Gemini monsters;
// Special Summon it, and it is treated as Normal Summoned twice.
#include "families/chemicritter.h"

namespace c25669282 {

// Two effects are registered on the card, and each splits into a legality probe, a choice at
// activation and a resolution. For the activation, cost and target share the effect's label: cost
// marks that a monster will leave the field, and target reads the mark when it counts zones. The
// deck queries are built afresh at each step, so resolution judges the deck as it then stands. The
// graveyard trigger instead carries its choice forward as a target.
constexpr Passcode id = 25669282;

static Query banishable(const Call& call, int zones) {
  return Own(call.tp, LOCATION_MZONE).Where([zones](Card c) {
    // The two summons need two free zones after the payment. With one zone free, banishing from
    // sequence 2 frees a second, while a monster at sequence 5 or above frees none that counts
    // here, so it qualifies only when two are already free.
    return c.IsFaceup() && chemicritter::IsMember(c) && c.IsAbleToRemoveAsCost() &&
           (c.GetSequence() < 5 || zones >= 2);
  });
}

static bool cost(const Call& call) {
  call.e.SetLabel(1);
  int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (call.IsProbe()) {
    return zones >= 1 && Duel::IsExistingMatchingCard(banishable(call, zones));
  }
  Card paid = step::SelectOne(call.tp, HINTMSG_REMOVE, banishable(call, zones));
  Duel::Remove(paid, POS_FACEUP, REASON_COST);
  return true;
}

static Filter summonable(const Call& call) {
  return [e = call.e, tp = call.tp](Card c) {
    return chemicritter::IsMember(c) && c.IsMonster() && c.IsCanBeSpecialSummoned(e, tp);
  };
}

// Keeps a card only if the deck holds another summonable one under a different code, so the first
// pick cannot strand the second. Copies A, A yield nothing; A, A, B yield all three.
static Query partnered(const Call& call) {
  Filter can = summonable(call);
  Player tp = call.tp;
  return Own(tp, LOCATION_DECK).Where(can).Where([can, tp](Card c) {
    return Duel::IsExistingMatchingCard(
        Own(tp, LOCATION_DECK).Where(can).Where([code = c.GetCode()](Card other) {
          return !other.IsCode(code);
        }));
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    // Label 0 means cost has not run, so no zone will be freed and two must be open already.
    if (call.e.GetLabel() == 0 && Duel::GetLocationCount(call.tp, LOCATION_MZONE) <= 1) {
      return false;
    }
    // Cleared once read, so a later probe relies on a freed zone only if cost has run since.
    call.e.SetLabel(0);
    return !step::IsOneAtATime(call.tp) && Duel::IsExistingMatchingCard(partnered(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(2, PLAYER_0, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  // Zones may have filled since activation, so both limits are tested again before anything is
  // picked.
  if (step::IsOneAtATime(call.tp) || Duel::GetLocationCount(call.tp, LOCATION_MZONE) < 2) return;
  Card first = step::SelectOne(call.tp, HINTMSG_SPSUMMON, partnered(call));
  if (!first) return;
  Card second = step::SelectOne(
      call.tp, HINTMSG_SPSUMMON,
      Own(call.tp, LOCATION_DECK).Where(summonable(call)).Where([code = first.GetCode()](Card c) {
        return !c.IsCode(code);
      }));
  if (!second) return;
  Duel::SpecialSummon(Group::FromCards({first, second}), call.tp);
}

static bool spcon(const Call& call) {
  Card attacker = Duel::GetAttacker();
  // A null attack target means the attack is direct.
  return attacker && attacker.IsControler(call.Opponent()) && !Duel::GetAttackTarget() &&
         aux::exccon(call);
}

static Query banished_geminis(const Call& call) {
  return Own(call.tp, LOCATION_REMOVED).Where([e = call.e, tp = call.tp](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_GEMINI) && c.IsCanBeSpecialSummoned(e, tp);
  });
}

static bool sptg(const Call& call) {
  if (call.chkc) return banished_geminis(call).Matches(call.chkc);
  if (call.IsProbe())
    return step::HasRoom(call.tp) && Duel::IsExistingTarget(banished_geminis(call));
  Group targets = step::Target(call.tp, HINTMSG_SPSUMMON, banished_geminis(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(targets));
  return true;
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  // Gemini status is granted only after the summon succeeds.
  if (tc && Duel::SpecialSummon(tc, call.tp, {.position = POS_FACEUP}) > 0) tc.EnableGeminiStatus();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(spcon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_CHEMICRITTER},
          .listed_card_types = {TYPE_GEMINI}};
}

}  // namespace c25669282
