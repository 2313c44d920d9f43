// You can discard 1 card; add 1 CARD_ANCIENT_GEAR_GOLEM, or 1 Spell or Trap that mentions it, from
// your Deck to your hand. You can use this effect only once per turn. While this card attacks, the
// opponent cannot activate Spell or Trap cards. If this face-up card leaves the field by the
// opponent's effect: you can Special Summon up to 3 CARD_ANCIENT_GEAR_GOLEM and 95735217 from your
// hand, ignoring their summoning conditions.
#include "families/ancient_gear.h"

namespace c1278431 {

constexpr Passcode id = 1278431;
constexpr Passcode kPartner = 95735217;
constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};

static bool thfilter(Card c) {
  return c.IsCode(CARD_ANCIENT_GEAR_GOLEM) ||
         (c.IsSpellTrap() && c.ListsCode(CARD_ANCIENT_GEAR_GOLEM));
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousPosition(POS_FACEUP) && !c.IsLocation(LOCATION_DECK) &&
         c.IsReason(REASON_EFFECT) && c.GetReasonPlayer() == call.Opponent();
}

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_HAND)
      .Where([](Card c) {
        return c.IsCode({CARD_ANCIENT_GEAR_GOLEM, kPartner});
      })
      .Where(step::Summonable(call, kIgnoringConditions));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(summonable(call));
  }
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_HAND));
}

static void spop(const Call& call) {
  int most = std::min(Duel::GetLocationCount(call.tp, LOCATION_MZONE), 3);
  if (most < 1) return;
  if (step::IsOneAtATime(call.tp)) most = 1;
  Group monsters = step::Select(call.tp, HINTMSG_SPSUMMON, summonable(call), 1, most);
  Duel::SpecialSummon(monsters, call.tp, kIgnoringConditions);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::Discard())
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .Register();

  ancient_gear::AddAttackLock(c, ancient_gear::IsSpellTrapCard);

  OptionalTrigger(c, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_ANCIENT_GEAR_GOLEM, kPartner}};
}

}  // namespace c1278431
