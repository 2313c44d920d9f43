// While your opponent controls more monsters than you, you can Normal Summon this card without
// Tributing. If this card is Tributed: you can Special Summon 1 Black Luster Soldier monster from
// your hand or Graveyard (once per turn). Black Luster Soldier Ritual Monsters can be Ritual
// Summoned by Tributing this card from your Graveyard.
#include "families/black_luster_soldier.h"

namespace c29904964 {

constexpr Passcode id = 29904964;

static bool outnumbered(const Call& call) {
  return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE) >
         Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE);
}

static Query members(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_GRAVE)
      .Where(black_luster_soldier::IsMember)
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, members(call), PLAYER_0);
}

static void spop(const Call& call) {
  Card monster =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, members(call).Where(aux::NecroValleyFilter()));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  NoTributeProcedure(c, outnumbered)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .Register();

  OptionalTrigger(c, EVENT_RELEASE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_EXTRA_RITUAL_MATERIAL)
      .WhileIn(LOCATION_GRAVE)
      .SetCondition([](Effect e) {
        return !Duel::IsPlayerAffectedByEffect(e.GetHandlerPlayer(), CARD_SPIRIT_ELIMINATION);
      })
      .SetValue([](Effect, Card ritual) {
        return ritual.IsRitualMonster() && black_luster_soldier::IsMember(ritual);
      })
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BLACK_LUSTER_SOLDIER}};
}

}  // namespace c29904964
