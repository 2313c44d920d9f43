// Target 1 face-up Effect Monster on the field; while this card is face-up on the field, that
// monster's effects are negated, it cannot attack, and no monster can target it for attacks. When
// it leaves the field, destroy this card. You can banish this card from your Graveyard, then target
// 1 Phantom Knights monster in your Graveyard; Special Summon it, but banish it when it leaves the
// field. You can use this effect of this card's name only once per turn.
#include "families/bound_cards.h"
#include "families/phantom_knights.h"

namespace c25542642 {

constexpr Passcode id = 25542642;

static bool is_effect_monster(Card c) { return c.IsFaceup() && c.IsType(TYPE_EFFECT); }

static bool target(const Call& call, Card monster) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(monster));
  return true;
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsSetCard(SET_THE_PHANTOM_KNIGHTS) && summonable(c);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanTargetWithRoom(call, revived(call));
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, revived(call));
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::SpecialSummon(tc, call.tp) > 0) step::BanishOnLeaving(call.Handler(), tc);
}

static void initial_effect(Card c) {
  aux::AddPersistentProcedure(c, {.filter = is_effect_monster, .target = target})
      .SetCategory(CATEGORY_DISABLE)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER);

  Effect no_attack = bound_cards::BoundEffect(c, EFFECT_CANNOT_ATTACK).Register();
  no_attack.Clone().SetCode(EFFECT_DISABLE).Register();
  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetValue(aux::PersistentTargetFilter)
      .Register();

  bound_cards::DestroyWhenBoundCardLeaves(c, {.unless_doomed = true});

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_THE_PHANTOM_KNIGHTS}};
}

}  // namespace c25542642
