// This card can stand in for the Tuner that a Synchro monster names. You can target 1 Level 2 or
// lower monster in your Graveyard; Special Summon this card from your hand and that monster, but
// negate its effects. For the rest of this turn you cannot Special Summon from the Extra Deck,
// except Synchro monsters. You can banish this card from your Graveyard; this turn, your Junk
// Warrior cannot be destroyed by your opponent's card effects. You can use each effect of this
// card's name only once per turn.
#include "families/synchron.h"

namespace c13021682 {

constexpr Passcode id = 13021682;

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsMonster() && c.IsLevelBelow(2) && summonable(c);
  });
}

static bool sptg(const Call& call) {
  if (call.chkc) return revived(call).Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::GetMZoneCount(call.tp) >= 2 && !step::IsOneAtATime(call.tp) &&
           step::Summonable(call)(call.Handler()) && step::CanTarget(call, revived(call));
  }
  Group target = step::Target(call.tp, HINTMSG_SPSUMMON, revived(call));
  Group both = target.Clone();
  both.AddCard(call.Handler());
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(both));
  return true;
}

static void spop(const Call& call) {
  Card c = call.Handler();
  Card tc = Duel::GetFirstTarget();
  if (c.IsRelateToEffect(call.e) && Duel::SpecialSummonStep(c, call.tp) && step::HasRoom(call.tp) &&
      tc && tc.IsRelateToEffect(call.e) && !step::IsOneAtATime(call.tp) &&
      Duel::SpecialSummonStep(tc, call.tp)) {
    tc.NegateEffects(c);
  }
  Duel::SpecialSummonComplete();
  synchron::LockToSynchro(call, aux::Stringid(id, 2));
}

static bool warrior(Effect, Card c) { return c.IsFaceup() && c.IsCode(CARD_JUNK_WARRIOR); }

static void protop(const Call& call) {
  Card c = call.Handler();
  aux::RegisterClientHint(c, call.tp, aux::Stringid(id, 3));
  FieldEffect(c, EFFECT_INDESTRUCTABLE_EFFECT)
      .SetTargetRange(LOCATION_ONFIELD, LOCATION_NONE)
      .SetTarget(warrior)
      .SetValue(aux::indoval)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  synchron::AddSubstituteTuner(c);

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 0})
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetOperation(protop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_JUNK_WARRIOR},
          .listed_series = {SET_SYNCHRON}};
}

}  // namespace c13021682
