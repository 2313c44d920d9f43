// 3+ Effect Monsters. You can only Special Summon 27096833 once per turn. During the Battle Phase
// (Quick Effect): you can take control of 1 monster your opponent controls, to a zone this card
// points to. Your opponent cannot respond to this effect's activation. Once per turn. Once per
// chain, if this card is in your Graveyard (Quick Effect): you can target 1 monster you control;
// destroy it, and if you do, Special Summon this card.
#include "families/rokket.h"

namespace c27096833 {

constexpr Passcode id = 27096833;

static Zones linked(Card c) { return c.GetLinkedZone() & ZONES_MMZ; }

static Query takeable(const Call& call, Zones zones) {
  return Opposing(call.tp, LOCATION_MZONE).Where([zones](Card c) {
    return c.IsControlerCanBeChanged(false, zones);
  });
}

static bool ctlcon(const Call&) { return Duel::IsBattlePhase(); }

static bool ctltg(const Call& call) {
  Zones zones = linked(call.Handler());
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(takeable(call, zones));
  Duel::SetChainLimit(rokket::OnlyItsPlayer);
  Duel::SetOperationInfo(CATEGORY_CONTROL, CardsFrom(1, call.Opponent(), LOCATION_MZONE));
  return true;
}

static void ctlop(const Call& call) {
  Card c = call.Handler();
  Zones zones = linked(c);
  if (!c.IsRelateToEffect(call.e) || zones == Zones{0}) return;
  Card tc = step::SelectOne(call.tp, HINTMSG_CONTROL, takeable(call, zones));
  if (!tc) return;
  Duel::HintSelection(tc);
  Duel::GetControl(tc, call.tp, {.zones = zones});
}

static Query destroyable(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([tp = call.tp](Card c) {
    return Duel::GetMZoneCount(tp, c) > 0;
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::CanTarget(call, destroyable(call)) &&
           (call.chkc || call.Handler().IsCanBeSpecialSummoned(call.e, call.tp));
  }
  Group target = step::Target(call.tp, HINTMSG_DESTROY, destroyable(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target, call.tp));
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  return true;
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0) return;
  if (Card c = step::RelatedSelf(call)) Duel::SpecialSummon(c, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfType(TYPE_EFFECT), .min = 3});
  c.SetSPSummonOnce(id);

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_CONTROL)
      .SetCountLimit(1)
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_START | TIMING_BATTLE_PHASE | TIMING_BATTLE_END)
      .SetCondition(ctlcon)
      .SetTarget(ctltg)
      .SetOperation(ctlop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {}, EFFECT_COUNT_CODE_CHAIN)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E |
                                      TIMING_CHAIN_END)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27096833
