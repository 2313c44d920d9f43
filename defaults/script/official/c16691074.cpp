// 2 Level 7 monsters. Once per turn by name, when an attack is declared: you can detach 1 material;
// negate the attack, then you can Special Summon 1 Odd-Eyes monster from your hand or Graveyard. If
// this Xyz Summoned card is sent from the Monster Zone to the Graveyard: you can Special Summon 1
// Odd-Eyes card from your Extra Deck, other than a card with this card's name (once per turn by
// name).
#include "families/odd_eyes.h"

namespace c16691074 {

constexpr Passcode id = 16691074;

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_GRAVE));
  return true;
}

static void negop(const Call& call) {
  if (!Duel::NegateAttack() || !step::HasRoom(call.tp)) return;
  Query summoned = Own(call.tp, LOCATION_HAND | LOCATION_GRAVE)
                       .Where(aux::NecroValleyFilter([summonable = step::Summonable(call)](Card m) {
                         return odd_eyes::Is(m) && summonable(m);
                       }));
  if (!Duel::IsExistingMatchingCard(summoned) || !step::AskFollowUp(call.tp, aux::Stringid(id, 2)))
    return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned);
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_MZONE) && c.IsXyzSummoned();
}

static Query from_extra(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA)
      .Where([summonable = step::Summonable(call), tp = call.tp](Card m) {
        return odd_eyes::Is(m) && !m.IsCode(id) && Duel::GetLocationCountFromEx(tp, {}, m) > 0 &&
               summonable(m);
      });
}

static bool sptg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, from_extra(call));
}

static void spop(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, from_extra(call));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 7, .count = 2});
  c.EnableReviveLimit();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_ODD_EYES}};
}

}  // namespace c16691074
