// You can discard 1 other Icejade card or WATER monster; Special Summon this card from your hand,
// then you can Special Summon 1 Icejade Token (Aqua, WATER, Level 3, ATK 0, DEF 0). While that
// Token is on the field, you cannot Special Summon monsters from the Extra Deck, except WATER
// monsters. You can only use this effect of this card's name once per turn. While this card is
// equipped with a card, its name becomes that of card 7142724.
#include "families/icejade.h"

namespace c18494511 {

constexpr Passcode id = 18494511;
constexpr Passcode kToken = id + 1;
constexpr Passcode kEquippedName = 7142724;

constexpr MonsterData kTokenData = {.code = kToken,
                                    .setcode = SET_ICEJADE,
                                    .type = TYPES_TOKEN,
                                    .attack = 0,
                                    .defense = 0,
                                    .level = 3,
                                    .race = RACE_AQUA,
                                    .attribute = ATTRIBUTE_WATER};

static bool paid_with(Card c) { return icejade::Is(c) || icejade::IsWaterMonster(c); }

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  Duel::SetPossibleOperationInfo(CATEGORY_TOKEN, {.count = 1, .player = call.tp});
  return true;
}

static bool not_water(Card c) { return !c.IsAttribute(ATTRIBUTE_WATER); }

static bool from_extra_not_water(Effect, Card c) {
  return c.IsLocation(LOCATION_EXTRA) && not_water(c);
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SpecialSummon(c, call.tp, {.type = kOwnEffectSummon}) == 0) return;
  if (!step::HasRoom(call.tp) || !Duel::IsPlayerCanSpecialSummonMonster(call.tp, kTokenData) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    return;
  }
  Duel::BreakEffect();
  Card token = Duel::CreateToken(call.tp, kToken);
  Duel::SpecialSummonStep(token, call.tp);
  Effect lock = FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON)
                    .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
                    .SetAbsoluteRange(call.tp, Side::You)
                    .SetTarget(from_extra_not_water)
                    .SetReset(RESET_EVENT | RESETS_STANDARD);
  token.RegisterEffect(lock, true);
  Effect marker = aux::createContinuousLizardCheck(c, LOCATION_MZONE, not_water)
                      .SetReset(RESET_EVENT | RESETS_STANDARD);
  token.RegisterEffect(marker, true);
  Duel::SpecialSummonComplete();
}

static bool equipped(Effect e) { return e.GetHandler().GetEquipCount() > 0; }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCountLimit(1, id)
      .SetCost(Cost::DiscardOther(paid_with))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_CHANGE_CODE)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(equipped)
      .SetValue(kEquippedName)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kEquippedName, kToken},
          .listed_series = {SET_ICEJADE}};
}

}  // namespace c18494511
