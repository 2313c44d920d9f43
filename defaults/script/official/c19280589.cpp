// If this card is sent from the Monster Zone to the Graveyard: you can Special Summon 1 token
// (Fairy, LIGHT, Level 1, 0 ATK and DEF). While you control that token, you can banish this card
// and 1 Spell from your hand: Special Summon 2 more; for the rest of this turn you can Special
// Summon only from the hand. You can use each effect of this card's name only once per turn.
#include "card_script.h"

namespace c19280589 {

constexpr Passcode id = 19280589;
constexpr MonsterData kToken = {.code = id + 1,
                                .setcode = {},
                                .type = TYPES_TOKEN,
                                .attack = 0,
                                .defense = 0,
                                .level = 1,
                                .race = RACE_FAIRY,
                                .attribute = ATTRIBUTE_LIGHT};

static bool sp1con(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_MZONE); }

static bool sp1tg(const Call& call) {
  if (call.IsProbe()) return step::CanMakeTokens(call.tp, kToken);
  step::DeclareTokens(1);
  return true;
}

static void sp1op(const Call& call) {
  if (step::CanMakeTokens(call.tp, kToken)) step::MakeTokens(call.tp, kToken.code);
}

static bool is_token(Card c) { return c.IsCode(kToken.code) && c.IsType(TYPE_TOKEN); }

static bool sp2con(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(is_token));
}

static bool costfilter(Card c) { return c.IsType(TYPE_SPELL) && c.IsAbleToRemoveAsCost(); }

static bool sp2cost(const Call& call) {
  Query spells = Own(call.tp, LOCATION_HAND).Where(costfilter);
  if (call.IsProbe()) return aux::bfgcost(call) && Duel::IsExistingMatchingCard(spells);
  Card spell = step::SelectOne(call.tp, HINTMSG_REMOVE, spells);
  Duel::Remove(Group::FromCards({spell, call.Handler()}), POS_FACEUP, REASON_COST);
  return true;
}

static bool sp2tg(const Call& call) {
  if (call.IsProbe()) return step::CanMakeTokens(call.tp, kToken, 2);
  step::DeclareTokens(2);
  return true;
}

static void sp2op(const Call& call) {
  if (step::CanMakeTokens(call.tp, kToken, 2)) step::MakeTokens(call.tp, kToken.code, 2);
  step::LockSpecialSummons(
      call, [](Card c) { return !c.IsLocation(LOCATION_HAND); }, aux::Stringid(id, 2));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(sp1con)
      .SetTarget(sp1tg)
      .SetOperation(sp1op)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCountLimit(1, CountCode(id, 1))
      .SetCondition(sp2con)
      .SetCost(sp2cost)
      .SetTarget(sp2tg)
      .SetOperation(sp2op)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id + 1}}; }

}  // namespace c19280589
