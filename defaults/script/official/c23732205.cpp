// 2 DARK Dragon monsters. During your opponent's End Phase: you can target 1 face-up Attack
// Position monster your opponent controls that did not declare an attack this turn; destroy it, and
// if you do, inflict damage to your opponent equal to its original ATK. If a Rokket monster is
// Special Summoned to your field while this card is in your Graveyard: you can Special Summon this
// card, but banish it when it leaves the field. You can only use each effect of this card's name
// once per turn.
#include <algorithm>

#include "families/rokket.h"

namespace c23732205 {

constexpr Passcode id = 23732205;

static bool is_dark_dragon(Card c, const AsMaterial& as) {
  return c.IsRace(RACE_DRAGON, as) && c.IsAttribute(ATTRIBUTE_DARK, as);
}

static bool descon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static int original_attack(Card c) { return std::max(c.GetBaseAttack(), 0); }

static bool destg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsPosition(POS_FACEUP_ATTACK) && c.GetAttackAnnouncedCount() == 0;
  });
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Group target = step::Target(call.tp, HINTMSG_DESTROY, monsters);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  Duel::SetOperationInfo(CATEGORY_DAMAGE,
                         Amount(call.Opponent(), original_attack(target.GetFirst())));
  return true;
}

static void desop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || !tc.IsFaceup() || !tc.IsControler(call.Opponent())) return;
  if (Duel::Destroy(tc, REASON_EFFECT) > 0) {
    Duel::Damage(call.Opponent(), original_attack(tc), REASON_EFFECT);
  }
}

static bool spcon(const Call& call) {
  return call.eg.IsExists(
      [tp = call.tp](Card c) { return c.IsFaceup() && rokket::IsMonster(c) && c.IsControler(tp); });
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = is_dark_dragon, .min = 2, .max = 2});

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Does(action::SummonSelfBanishedOnLeaving())
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ROKKET}};
}

}  // namespace c23732205
