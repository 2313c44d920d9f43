// Gains 400 ATK for each Dragon you control. When this card destroys a monster by battle: you can
// Special Summon 1 Token (Dragon/LIGHT/Level 1/ATK 400/DEF 400). During the Battle Phase or Main
// Phase 2, once per turn by name (Quick Effect): you can Tribute Summon 1 Dragon.
#include "card_script.h"

namespace c18905769 {

constexpr Passcode id = 18905769;
constexpr Passcode TOKEN_WYVERN = id + 1;
constexpr MonsterData kToken = {.code = TOKEN_WYVERN,
                                .attack = 400,
                                .defense = 400,
                                .level = 1,
                                .race = RACE_DRAGON,
                                .attribute = ATTRIBUTE_LIGHT};
constexpr NormalSummonOptions kWithTribute = {.min_tributes = 1};

static bool is_dragon(Card c) { return c.IsRace(RACE_DRAGON); }

static int atkval(Effect e) {
  Query dragons = Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where(aux::FaceupFilter(is_dragon));
  return 400 * Duel::GetMatchingGroupCount(dragons);
}

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([](Card c) {
    return is_dragon(c) && c.IsSummonable(kWithTribute);
  });
}

static bool sumtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SUMMON, summonable(call));
}

static void sumop(const Call& call) {
  Card dragon = step::SelectOne(call.tp, HINTMSG_SUMMON, summonable(call));
  if (dragon) Duel::Summon(call.tp, dragon, kWithTribute);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::MakeTokens(kToken, 1, {}, action::Declared::kActivatingPlayer))
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SUMMON)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_END | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCondition([] { return Duel::IsBattlePhase() || Duel::IsMainPhase2(); })
      .SetTarget(sumtg)
      .SetOperation(sumop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {TOKEN_WYVERN}};
}

}  // namespace c18905769
