// 2 monsters, including a Level 4 Spellcaster monster. If this card is Link Summoned: you can
// target 1 Magistus monster you control; equip 1 Spellcaster monster from your Graveyard or
// banishment to it. During the Main Phase (Quick Effect): you can target 1 Spellcaster Monster Card
// you control that is treated as an Equip Spell; return it to the hand. You can use only 1 effect
// of this card's name per turn, and only once that turn.
#include "families/magistus.h"

namespace c20714553 {

constexpr Passcode id = 20714553;

static bool has_caster(const Group& g, const AsMaterial& as) {
  return g.IsExists([&as](Card c) { return c.IsLevel(4) && c.IsRace(RACE_SPELLCASTER, as); });
}

static bool eqcon(const Call& call) { return call.Handler().IsLinkSummoned(); }

static Query casters(const Call& call) {
  Player tp = call.tp;
  return Own(tp, LOCATION_GRAVE | LOCATION_REMOVED).Where([tp](Card c) {
    return c.IsFaceup() && c.IsMonster() && c.IsRace(RACE_SPELLCASTER) &&
           c.CheckUniqueOnField(tp) && !c.IsForbidden();
  });
}

static Query hosts(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(magistus::Is));
}

static bool eqtg(const Call& call) {
  if (call.chkc) return hosts(call).Matches(call.chkc) && call.chkc->IsCanBeEffectTarget(call.e);
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           step::CanTarget(call, hosts(call)) && Duel::IsExistingMatchingCard(casters(call));
  }
  step::Target(call.tp, HINTMSG_FACEUP, hosts(call));
  Duel::SetOperationInfo(CATEGORY_EQUIP, CardsFrom(1, PLAYER_0, LOCATION_GRAVE | LOCATION_REMOVED));
  return true;
}

static void eqop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  Card caster =
      step::SelectOne(call.tp, HINTMSG_EQUIP, step::GraveGuarded(call, casters(call).Except(tc)));
  if (caster && Duel::Equip(call.tp, caster, tc)) step::LimitEquipTo(caster, tc);
}

static bool thcon(const Call&) { return Duel::IsMainPhase(); }

static bool returnable(Card c) {
  return c.IsFaceup() && c.IsRace(RACE_SPELLCASTER) && c.IsMonsterCard() && c.IsEquipSpell();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.min = 2, .max = 2, .check = has_caster});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(eqcon)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Does(action::ReturnTargetToHand(Yours(LOCATION_STZONE, returnable)))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MAGISTUS}};
}

}  // namespace c20714553
