// Special Summon 2 Ogdoadic Tokens (Reptile, DARK, Level 2, 0 ATK and DEF), or, if there are 8 or
// more Ogdoadic monsters with different names in your Graveyard, 2 Reptile monsters with different
// names from your Graveyard instead. You can only activate 1 card of this name per turn.
#include "card_script.h"

namespace c23837054 {

// Summons two monsters by one of two ways, tokens or Graveyard Reptiles. The target step asks only
// whether either way is open; which one is used is settled in the operation, which tests both
// again against the state at that time.
constexpr Passcode id = 23837054;
// The token's code is the card's own plus one, 23837055.
constexpr MonsterData kToken = {.code = id + 1,
                                .setcode = SET_OGDOADIC,
                                .type = TYPES_TOKEN,
                                .attack = 0,
                                .defense = 0,
                                .level = 2,
                                .race = RACE_REPTILE,
                                .attribute = ATTRIBUTE_DARK};

static bool CanMakeTokens(Player tp) { return Duel::IsPlayerCanSpecialSummonMonster(tp, kToken); }

static Query reptiles(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsMonster() && c.IsRace(RACE_REPTILE) && summonable(c);
  });
}

// Distinct codes are counted, not cards: nine Ogdoadic monsters with two sharing a code count as 8
// and pass, eight with two sharing count as 7 and fail. The second count makes sure that a pair
// with different names exists in the pool the caller passes.
static bool GraveWayOpen(const Call& call, const Query& pool) {
  Group ogdoadic = Duel::GetMatchingGroup(Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsMonster() && c.IsSetCard(SET_OGDOADIC);
  }));
  return ogdoadic.GetClassCount(&Card::GetCode) >= 8 &&
         Duel::GetMatchingGroup(pool).GetClassCount(&Card::GetCode) >= 2;
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return !step::IsOneAtATime(call.tp) && step::HasRoom(call.tp, 2) &&
           (CanMakeTokens(call.tp) || GraveWayOpen(call, reptiles(call)));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 2});
  // Tokens and Graveyard are declared only as possible, since the way is not yet chosen.
  Duel::SetPossibleOperationInfo(CATEGORY_TOKEN, {.count = 2});
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(2, PLAYER_0, LOCATION_GRAVE));
  return true;
}

static void activate(const Call& call) {
  if (step::IsOneAtATime(call.tp) || !step::HasRoom(call.tp, 2)) return;
  // The test and the selection below share this pool, so the Graveyard way opens only if it can
  // supply the pair.
  Query pool = step::GraveGuarded(call, reptiles(call));
  bool tokens = CanMakeTokens(call.tp);
  bool grave = GraveWayOpen(call, pool);
  // The player is asked only when both ways are open; option 0 means tokens, and exactly one flag
  // stays true.
  if (tokens && grave) {
    tokens = Duel::SelectOption(call.tp, {aux::Stringid(id, 0), aux::Stringid(id, 1)}) == 0;
    grave = !tokens;
  }
  if (tokens) {
    step::MakeTokens(call.tp, kToken.code, 2);
  } else if (grave) {
    Group picked = aux::SelectUnselectGroup(
        call.tp, Duel::GetMatchingGroup(pool),
        {.min = 2, .max = 2, .check = aux::dncheck, .hint = HINTMSG_SPSUMMON});
    if (!picked.empty()) Duel::SpecialSummon(picked, call.tp);
  }
}

static void initial_effect(Card c) {
  // No card is targeted, as the Graveyard monsters are picked during the operation.
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kToken.code},
          .listed_series = {SET_OGDOADIC}};
}

}  // namespace c23837054
