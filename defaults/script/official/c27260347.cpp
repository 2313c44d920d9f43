// When this card battles, at the attack declaration: you can place this card and the monster it
// battles face-up in their owners' Spell & Trap Zones as Continuous Spells. While this card is a
// Continuous Spell: you can target 1 FIRE card in your Graveyard, except 27260347; place it face-up
// in your Spell & Trap Zone as a Continuous Spell, then Special Summon this card. You can only use
// each effect of this card's name once per turn.
#include "families/azamina.h"

namespace c27260347 {

constexpr Passcode id = 27260347;

static bool zones_for(Card a, Card b) {
  if (a.GetOwner() == b.GetOwner())
    return Duel::GetLocationCount(a.GetOwner(), LOCATION_SZONE) >= 2;
  return Duel::GetLocationCount(a.GetOwner(), LOCATION_SZONE) >= 1 &&
         Duel::GetLocationCount(b.GetOwner(), LOCATION_SZONE) >= 1;
}

static std::pair<Card, Card> battlers(Player tp) {
  return {Duel::GetBattleMonster(tp), Duel::GetBattleMonster(tp.Opponent())};
}

static bool placecon(const Call& call) {
  auto [mine, theirs] = battlers(call.tp);
  return mine && theirs && mine == call.Handler() && zones_for(mine, theirs);
}

// An attack turned to another of the player's monsters has left this card out of the battle.
static void placeop(const Call& call) {
  auto [mine, theirs] = battlers(call.tp);
  if (!mine || !theirs || mine != call.Handler() || !mine.IsRelateToBattle() ||
      !theirs.IsRelateToBattle() || mine.IsImmuneToEffect(call.e) ||
      theirs.IsImmuneToEffect(call.e) || !zones_for(mine, theirs)) {
    return;
  }
  Card c = call.Handler();
  if (!azamina::PlaceAsContinuousSpell(c, call.tp, mine, mine.IsMonsterCard())) return;
  azamina::PlaceAsContinuousSpell(c, call.tp, theirs, theirs.IsMonsterCard());
}

static bool spcon(const Call& call) { return call.Handler().IsContinuousSpell(); }

static bool placed(Card c) {
  return c.IsAttribute(ATTRIBUTE_FIRE) && !c.IsCode(id) && !c.IsForbidden();
}

static bool sptg(const Call& call) {
  Card c = call.Handler();
  Query fire = Own(call.tp, LOCATION_GRAVE).Where(placed);
  if (call.IsProbe()) {
    if (call.chkc) return step::CanTarget(call, fire);
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 && step::HasRoom(call.tp) &&
           step::CanTarget(call, fire) && c.IsCanBeSpecialSummoned(call.e, call.tp);
  }
  Group target = step::Target(call.tp, HINTMSG_TARGET, fire);
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(target));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(c));
  return true;
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || tc.IsImmuneToEffect(call.e)) return;
  if (!azamina::PlaceAsContinuousSpell(call.Handler(), call.tp, tc, tc.IsMonsterCard())) return;
  step::SummonSelf(call);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(placecon)
      .SetOperation(placeop)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_LEAVE_GRAVE | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c27260347
