// Tribute 1 CARD_CYBER_DRAGON: Special Summon from your Extra Deck 1 Fusion Monster that lists a
// Cyber Dragon monster as material. It cannot attack directly, and it is destroyed during the End
// Phase of the next turn. You can activate only 1 card of this name per turn.
#include "families/cyber_dragon.h"

namespace c18597560 {

constexpr Passcode id = 18597560;

static bool spfilter(Card c, const Call& call, const Group& leaving) {
  return c.IsType(TYPE_FUSION) && c.ListsArchetypeAsMaterial(SET_CYBER_DRAGON) &&
         c.IsCanBeSpecialSummoned(call.e, call.tp) &&
         Duel::GetLocationCountFromEx(call.tp, leaving, c) > 0;
}

static Query summonable(const Call& call, const Group& leaving) {
  return Own(call.tp, LOCATION_EXTRA).Where([&call, leaving](Card c) {
    return spfilter(c, call, leaving);
  });
}

static TributeOptions tributes(const Call& call) {
  return {.filter = [&call](Card c) {
    return cyber_dragon::IsCyberDragon(c) && Duel::IsExistingMatchingCard(summonable(call, c));
  }};
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::CheckReleaseGroup(call.tp, tributes(call));
  Duel::Release(Duel::SelectReleaseGroup(call.tp, tributes(call)), REASON_COST);
  return true;
}

static bool target(const Call& call) {
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
}

// Label 1 keeps the monster's field id: one that left and was brought out again, by another copy
// say, bears the same flag but is a new card.
constexpr int kSummoned = 1;

static bool descon(Effect e) {
  Card monster = step::StillKept(e, kSummoned);
  return Duel::GetTurnCount() > e.GetLabel() && monster && monster.HasFlagEffect(id);
}

static void desop(Effect e) { Duel::Destroy(e.GetLabelObject<Card>(), REASON_EFFECT); }

static void activate(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable(call, {}));
  if (monster && Duel::SpecialSummonStep(monster, call.tp)) {
    Card c = call.Handler();
    // The mark and the watch end with the End Phase of the next turn that is played, whether the
    // monster fell there or not: a next turn skipped whole hands them on to the turn after it.
    constexpr ResetFlags kUntilNextEnd = RESET_PHASE | PHASE_END | RESET_PLAYED;
    monster.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | kUntilNextEnd,
                               {.reset_count = 2});
    SingleEffect(c, EFFECT_CANNOT_DIRECT_ATTACK)
        .SetDescription(aux::SystemString(3207))
        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .RegisterOn(monster);
    Effect watch = DuelWatcher(c, EVENT_PHASE | PHASE_END)
                       .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
                       .SetCountLimit(1)
                       .SetLabel(Duel::GetTurnCount())
                       .SetCondition(descon)
                       .SetOperation(desop)
                       .SetReset(kUntilNextEnd, 2);
    step::Keep(watch, monster, kSummoned).RegisterFor(call.tp);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_BATTLE_PHASE | TIMING_END_PHASE)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_CYBER_DRAGON}};
}

}  // namespace c18597560
