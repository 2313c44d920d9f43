// Cannot be Normal Summoned/Set, and cannot be Special Summoned except by its own effect. If
// 34022290 you control is destroyed by battle or card effect and sent to the Graveyard: you can
// Special Summon this card from your hand. If this card is Special Summoned: you can equip 1
// 81954378 from your Deck to it. While this card is on the field, you cannot Normal or Special
// Summon. If this card is sent from the field to the Graveyard: discard 1 card, and if you do,
// Special Summon this card, if it was properly summoned.
#include "card_script.h"

namespace c18175965 {

constexpr Passcode id = 18175965;
constexpr Passcode kPartner = 34022290, kEquip = 81954378;

static bool spcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsFaceup() && c.IsCode(kPartner) && c.IsControler(tp) && c.IsReason(REASON_DESTROY) &&
           c.IsReason(REASON_BATTLE | REASON_EFFECT);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) &&
           call.Handler().IsCanBeSpecialSummoned(call.e, call.tp, {.ignore_conditions = true});
  }
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && Duel::SpecialSummon(c, call.tp, {.ignore_conditions = true}) > 0) {
    c.CompleteProcedure();
  }
}

static Query equips(Card c, Player tp) {
  return Own(tp, LOCATION_DECK).Where([c](Card ec) {
    return ec.IsCode(kEquip) && ec.CheckEquipTarget(c);
  });
}

static bool eqtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           Duel::IsExistingMatchingCard(equips(call.Handler(), call.tp));
  }
  Duel::SetOperationInfo(CATEGORY_EQUIP, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void eqop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  Card c = step::FaceupSelf(call);
  if (!c) return;
  Card ec = step::SelectOne(call.tp, HINTMSG_EQUIP, equips(c, call.tp));
  if (ec) Duel::Equip(call.tp, ec, c);
}

static bool retcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static bool rettg(const Call& call) {
  if (call.IsProbe()) return true;
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  Duel::SetOperationInfo(CATEGORY_HANDES, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void retop(const Call& call) {
  if (Duel::DiscardHand(call.tp, {}, 1, 1, REASON_EFFECT) == 0) return;
  if (!Duel::GetOperatedGroup().IsExists([](Card d) { return d.IsLocation(LOCATION_GRAVE); })) {
    return;
  }
  Card c = step::RelatedSelf(call);
  if (!c || !c.IsStatus(STATUS_PROC_COMPLETE)) return;
  Duel::SpecialSummon(c, call.tp, {.ignore_conditions = true, .ignore_revive_limit = true});
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();
  SingleEffect(c, EFFECT_CANNOT_SUMMON).Register();
  SingleEffect(c, EFFECT_CANNOT_MSET).Register();

  OptionalTrigger(c, LOCATION_HAND, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SUMMON, Side::You).Register();
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You).Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_HANDES | CATEGORY_SPECIAL_SUMMON)
      .SetCondition(retcon)
      .SetTarget(rettg)
      .SetOperation(retop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kPartner, kEquip}};
}

}  // namespace c18175965
