// Special Summon 1 41440148 from your hand, Deck or Graveyard. Then you can fill your free Main
// Monster Zones with Tokens named TOKEN_HIPPO (Beast/EARTH/Level 1/ATK 0/DEF 0), which cannot be
// Tributed; while any is in a Monster Zone, you cannot Special Summon from the Extra Deck. This
// turn your opponent's monsters can attack only monsters named TOKEN_HIPPO.
#include "families/token_spells.h"

namespace c11050415 {

constexpr Passcode id = 11050415;
constexpr Passcode kMonster = 41440148;
constexpr MonsterData kHippo = {
    .code = TOKEN_HIPPO, .level = 1, .race = RACE_BEAST, .attribute = ATTRIBUTE_EARTH};

static Query candidates(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE)
      .Where([e = call.e, tp = call.tp](Card c) {
        return c.IsCode(kMonster) && c.IsCanBeSpecialSummoned(e, tp);
      });
}

static bool target(const Call& call) { return step::FindToSummon(call, candidates(call)); }

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Query guarded = candidates(call).Where(aux::NecroValleyFilter());
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, guarded);
  if (!monster || Duel::SpecialSummon(monster, call.tp) == 0) return;
  int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (zones == 0 || (zones > 1 && step::IsOneAtATime(call.tp))) return;
  if (!Duel::IsPlayerCanSpecialSummonMonster(call.tp, kHippo) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
    return;
  }
  Duel::BreakEffect();
  token_spells::SummonHippos(call, id, zones);
  token_spells::OnlyHipposAreTargets(call);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kMonster, TOKEN_HIPPO}};
}

}  // namespace c11050415
