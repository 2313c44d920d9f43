// Two named materials. It gains 1000 ATK in the Damage Step of a battle with a monster. Except in
// the turn in which it arrived, its owner can return it to the Extra Deck to Special Summon its
// counterpart from there.
#include "card_script.h"

namespace c1412158 {

constexpr Passcode id = 1412158;
constexpr Passcode kFirstMaterial = 92421852;
constexpr Passcode kSecondMaterial = 38916461;
constexpr Passcode kCounterpart = 75923050;

// A monster that left the battle, even to come back, is no battle target of this card's any more;
// one that this card destroyed by battle, and that has not moved on from where that sent it, still
// is.
static bool battles_a_monster(Card c) {
  Card target = c.GetBattleTarget();
  return target && (target.IsRelateToBattle() ||
                    (target.IsBattleDestroyed() && target.IsReasonCard(c) && !target.IsOnField()));
}

static bool atkcon(Effect e) {
  Card c = e.GetHandler();
  return Duel::IsPhase(PHASE_DAMAGE | PHASE_DAMAGE_CAL) && c.IsRelateToBattle() &&
         battles_a_monster(c);
}

static bool spcon(const Call& call) { return call.Handler().GetTurnID() != Duel::GetTurnCount(); }

static Query counterparts(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([e = call.e, tp = call.tp](Card c) {
    return c.IsCode(kCounterpart) && c.IsCanBeSpecialSummoned(e, tp) &&
           Duel::GetLocationCountFromEx(tp, e.GetHandler(), c) > 0;
  });
}

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return c.IsOwner(call.tp) && c.IsAbleToExtra() &&
           Duel::IsExistingMatchingCard(counterparts(call));
  }
  step::DeclareSelf(call, CATEGORY_TODECK, PLAYER_0);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void spop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c || Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, counterparts(call));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kFirstMaterial, kSecondMaterial});

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .SetDescription(aux::Stringid(id, 0))
      .WhileIn(LOCATION_MZONE)
      .SetCondition(atkcon)
      .SetValue(1000)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kCounterpart}};
}

}  // namespace c1412158
