// Must first be properly summoned. While a card is equipped to this card, it cannot be destroyed
// by battle. You can discard this card; add 1 Zenet card from your Graveyard to your hand, except a
// copy of this card. You can Special Summon 1 face-up Normal Monster card from your Spell & Trap
// Zone, then equip this card to it; it gains 2500 ATK. You can only use each effect of this card's
// name once per turn.
#include "families/zenet.h"

namespace c10884847 {

constexpr Passcode id = 10884847;

static bool indcon(Effect e) { return e.GetHandler().HasEquipCard(); }

static Query recovered(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return zenet::Is(c) && !c.IsCode(id) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, recovered(call), PLAYER_0);
}

static void thop(const Call& call) {
  Card tc = step::SelectOne(call.tp, HINTMSG_ATOHAND, recovered(call));
  if (!tc) return;
  Duel::HintSelection(tc);
  Duel::SendtoHand(tc, REASON_EFFECT);
}

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_STZONE)
      .Where(zenet::IsFaceupNormalCard)
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(summoned(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_STZONE));
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(call.Handler()));
  return true;
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card tc = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned(call));
  if (!tc || Duel::SpecialSummon(tc, call.tp) == 0) return;
  Card c = step::FaceupSelf(call);
  if (!c || !c.IsControler(call.tp) || !Duel::Equip(call.tp, c, tc)) return;
  EquipEffect(c, EFFECT_UPDATE_ATTACK)
      .SetValue(2500)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
  step::LimitEquipTo(c, tc);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(indcon)
      .SetValue(1)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1, {id, 0})
      .SetCost(Cost::SelfDiscard)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_EQUIP)
      .SetCountLimit(1, {id, 1})
      .SetHintTiming(TIMING_NONE, zenet::kOpponentsTurnTiming)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_ZENET}};
}

}  // namespace c10884847
