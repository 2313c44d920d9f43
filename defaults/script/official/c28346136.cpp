// 2 Level 10 monsters, or once per turn, 1 Cipher Dragon monster you control. You can detach 2
// materials from this card: the face-up LIGHT monsters you control cannot be targeted by your
// opponent's card effects until the end of your opponent's next turn. Once per turn, during your
// Standby Phase: you can shuffle 1 Rank 9 or lower Dragon Xyz Monster from your Graveyard into
// the Extra Deck, then you can Xyz Summon it by using this card as its material.
#include "card_script.h"
#include "families/cipher.h"

namespace c28346136 {

constexpr Passcode id = 28346136;
constexpr StringId kShieldedText = aux::SystemString(3061);

static bool alternative(Card c, const AsMaterial& as) {
  return c.IsFaceup() && c.IsSetCard(SET_CIPHER_DRAGON, as);
}

// The probe only reads the flag, and the real call sets it. The flag sits on the player rather
// than the card, so a second copy is refused this Xyz Summon as well until the End Phase clears
// it.
static bool altcost(const Call& call) {
  if (call.IsProbe()) return !Duel::HasFlagEffect(call.tp, id);
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END, {.property = EFFECT_FLAG_OATH});
  return true;
}

// Leaves out monsters that already carry the flag set by shieldop, so a repeat activation in the
// same span needs at least one new monster and never stacks a second shield.
static Query unshielded(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_LIGHT) && !c.HasFlagEffect(id);
  });
}

static bool shieldtg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(unshielded(call.tp));
}

static void shieldop(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(unshielded(call.tp));
  if (monsters.empty()) return;
  // Counts End Phases: on the player's own turn, 2 lets this turn's pass and ends the shield in
  // the opponent's; on the opponent's turn, 1 ends it in the current one.
  int turns = Duel::IsTurnPlayer(call.tp) ? 2 : 1;
  for (Card monster : monsters) {
    // The flag and the shield share the same reset and count, so a monster becomes eligible again
    // just when its protection lapses. Change both together.
    monster.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END, {.reset_count = turns});
    SingleEffect(call.Handler(), EFFECT_CANNOT_BE_EFFECT_TARGET)
        .SetDescription(kShieldedText)
        .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_CLIENT_HINT)
        .SetValue(aux::tgoval)
        .SetReset(RESETS_STANDARD_PHASE_END, turns)
        .RegisterOn(monster);
  }
}

static Query returnable(Player tp) {
  return Own(tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsRace(RACE_DRAGON) && c.IsType(TYPE_XYZ) && c.IsRankBelow(9) && c.IsAbleToExtra();
  });
}

static bool xyztg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returnable(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOEXTRA, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void xyzop(const Call& call) {
  Card xyz = step::SelectOne(call.tp, HINTMSG_TODECK, returnable(call.tp));
  if (!xyz) return;
  Duel::HintSelection(xyz);
  // A nonzero count is not enough: the monster must really be in the Extra Deck to be Xyz Summoned
  // from there.
  if (Duel::SendtoDeck(xyz, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0 ||
      !xyz.IsLocation(LOCATION_EXTRA)) {
    return;
  }
  Card c = call.Handler();
  Group must = aux::GetMustBeMaterialGroup(call.tp, REASON_XYZ, xyz);
  // If some card is forced as material, it can only be this one; another card, or two at once,
  // ends the effect here with the monster already returned.
  if (!must.empty() && !(must.size() == 1 && must.IsContains(c))) return;
  Group self = Group().AddCard(c);
  // The question comes last, so the player is asked only when the summon can go through. The zone
  // count treats this card as gone, since it becomes the material.
  if (!c.IsFaceup() || !c.IsRelateToEffect(call.e) || !c.IsControler(call.tp) ||
      c.IsImmuneToEffect(call.e) || !c.IsCanBeXyzMaterial(xyz, call.tp) ||
      Duel::GetLocationCountFromEx(call.tp, self, xyz) <= 0 ||
      !xyz.IsCanBeSpecialSummoned(call.e, call.tp, {.type = SUMMON_TYPE_XYZ}) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 3))) {
    return;
  }
  // Makes the summon happen after the return, not together with it. The material is then recorded
  // and attached before the summon itself.
  Duel::BreakEffect();
  xyz.SetMaterial(self);
  Duel::Overlay(xyz, self);
  if (Duel::SpecialSummon(xyz, call.tp, {.type = SUMMON_TYPE_XYZ, .position = POS_FACEUP}) > 0) {
    xyz.CompleteProcedure();
  }
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 10,
                        .count = 2,
                        .max = 2,
                        .alternative = alternative,
                        .description = aux::Stringid(id, 0),
                        .cost = altcost});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCost(Cost::DetachFromSelf(2))
      .SetTarget(shieldtg)
      .SetOperation(shieldop)
      .Register();

  // This limit has no id, so it counts per card, not per name.
  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TOEXTRA | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCondition([](const Call& call) { return Duel::IsTurnPlayer(call.tp); })
      .SetTarget(xyztg)
      .SetOperation(xyzop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_CIPHER_DRAGON}};
}

}  // namespace c28346136
