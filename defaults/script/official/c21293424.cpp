// 2 Level 4 monsters
// While a face-up card is in a Field Zone, GUNKAN monsters you control that were summoned from the
// Extra Deck cannot be destroyed by your opponent's card effects, and gain ATK equal to their
// original DEF. If this card is Xyz Summoned: it draws 1 card if it has CARD_SUSHIP_SHARI as
// material, and adds 1 GUNKAN Spell or Trap from the Deck to the hand if it has the white one.
#include "card_script.h"

namespace c21293424 {

constexpr Passcode id = 21293424;
constexpr Passcode CARD_SUSHIP_SHIRAUO = 78362751;
constexpr int kShari = 1, kShirauo = 2;

static bool fieldcon(Effect e) {
  return Duel::IsExistingMatchingCard(
      Places(e.GetHandlerPlayer(), LOCATION_FZONE, LOCATION_FZONE).Where(&Card::IsFaceup));
}

static bool gunkanfilter(Effect, Card m) {
  return m.IsSetCard(SET_GUNKAN) && m.IsSummonLocation(LOCATION_EXTRA);
}

static bool stfilter(Card c) {
  return c.IsSetCard(SET_GUNKAN) && c.IsSpellTrap() && c.IsAbleToHand();
}

// The bits are those of the last summon that had materials: one without any, an Xyz Summon by
// an effect say, leaves those of an earlier life in place.
static bool matcon(const Call& call) {
  Card c = call.Handler();
  return c.IsXyzSummoned() && c.GetMaterialCount() > 0 && call.e.GetLabel() > 0;
}

static bool mattg(const Call& call) {
  int bits = call.e.GetLabel();
  bool draws = (bits & kShari) != 0, searches = (bits & kShirauo) != 0;
  if (call.IsProbe()) {
    return (draws && Duel::IsPlayerCanDraw(call.tp, 1)) ||
           (searches && Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_DECK).Where(stfilter)));
  }
  Category category = CATEGORY_NONE;
  if (draws) {
    category |= CATEGORY_DRAW;
    Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  }
  if (searches) {
    category |= CATEGORY_TOHAND | CATEGORY_SEARCH;
    Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  }
  call.e.SetCategory(category);
  return true;
}

static void matop(const Call& call) {
  int bits = call.e.GetLabel();
  if (bits & kShari) Duel::Draw(call.tp, 1, REASON_EFFECT);
  if (bits & kShirauo) step::AddToHand(call.tp, Own(call.tp, LOCATION_DECK).Where(stfilter), 1, 1);
}

static void matcheck(Effect e, Card c) {
  Group materials = c.GetMaterial();
  int bits = 0;
  if (materials.IsExists([](Card m) { return m.IsCode(CARD_SUSHIP_SHARI); })) bits |= kShari;
  if (materials.IsExists([](Card m) { return m.IsCode(CARD_SUSHIP_SHIRAUO); })) bits |= kShirauo;
  e.GetLabelObject<Effect>().SetLabel(bits);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 4, .count = 2});
  c.EnableReviveLimit();

  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_EFFECT)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetCondition(fieldcon)
      .SetTarget(gunkanfilter)
      .SetValue(aux::indoval)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetCondition(fieldcon)
      .SetTarget(gunkanfilter)
      .SetValue([](Effect, Card m) { return m.GetBaseDefense(); })
      .Register();

  Effect trigger = OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
                       .AddProperty(EFFECT_FLAG_DELAY)
                       .SetCountLimit(1, id)
                       .SetLabel(0)
                       .SetCondition(matcon)
                       .SetTarget(mattg)
                       .SetOperation(matop)
                       .Register();
  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(matcheck).SetLabelObject(trigger).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_SUSHIP_SHARI, CARD_SUSHIP_SHIRAUO},
          .listed_series = {SET_GUNKAN}};
}

}  // namespace c21293424
