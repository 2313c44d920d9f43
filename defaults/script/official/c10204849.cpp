// Target 1 Level 2 or lower monster in your Graveyard: Special Summon it with its effects negated
// and equip this card to it; when this card leaves the field, destroy it. The equipped monster
// gains 700 ATK. If this card is sent from the Spell & Trap Zone to the Graveyard: you can equip it
// to a Synchro monster you control. Each once per turn.
#include "card_script.h"

namespace c10204849 {

constexpr Passcode id = 10204849;

static bool sptg(const Call& call) {
  return step::TargetToSummonAndEquipSelf(
      call, Own(call.tp, LOCATION_GRAVE).Where([](Card c) { return c.IsLevelBelow(2); }));
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (!c || !tc || !Duel::SpecialSummonStep(tc, call.tp)) return;
  Duel::Equip(call.tp, c, tc);
  step::LimitEquipTo(c, tc);
  step::NegateMonster(c, tc);
  Duel::SpecialSummonComplete();
  tc.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.label = c.GetRealFieldID()});
}

static bool eqcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_SZONE) && c.CheckUniqueOnField(call.tp);
}

static Query synchros(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_SYNCHRO);
  });
}

static bool eqtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           Duel::IsExistingMatchingCard(synchros(call.tp));
  }
  step::DeclareSelf(call, CATEGORY_EQUIP, PLAYER_0);
  return step::DeclareSelf(call, CATEGORY_LEAVE_GRAVE, PLAYER_0);
}

static void eqop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_EQUIP, synchros(call.tp));
  if (!monster) return;
  Duel::HintSelection(monster);
  if (Duel::Equip(call.tp, c, monster)) step::LimitEquip(c);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  // Only the monster that the activation summoned in this card's life on the field is destroyed,
  // not one that the card was equipped to from the Graveyard, nor one that another copy summoned.
  step::DestroyTargetAfterLeaving(
      c, [](Card monster, int field_id) { return monster.GetFlagEffectLabel(id) == field_id; });

  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(700).Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(eqcon)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10204849
