// 1 Level 4 or lower LIGHT Beast monster. If this card is Special Summoned: you can place 1 Yummy
// Field Spell from your hand or Deck face-up in your Field Zone; you cannot Link Summon Link-3 or
// higher monsters for the rest of this turn. Once per turn by name. Once per chain, during the
// Main Phase or your opponent's Battle Phase (Quick Effect): you can pay 100 LP; Synchro Summon
// 1 monster using materials that include a Yummy card.
#include "families/yummy.h"

namespace c30581601 {

constexpr Passcode id = 30581601;

static bool is_material(Card c, const AsMaterial& as) {
  return c.IsLevelBelow(4) && c.IsAttribute(ATTRIBUTE_LIGHT, as) && c.IsRace(RACE_BEAST, as);
}

static Query fields(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where(yummy::IsFieldSpell);
}

static bool fieldtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(fields(call));
  return true;
}

static bool big_link(Effect, Card c, Player, SummonType type) {
  return c.IsLinkMonster() && c.IsLinkAbove(3) && (type & SUMMON_TYPE_LINK) == SUMMON_TYPE_LINK;
}

static void fieldop(const Call& call) {
  Card field = step::SelectOne(call.tp, HINTMSG_TOFIELD, fields(call));
  if (field) Duel::PlaceFieldSpell(field, call.tp);
  step::LockPlayer(call, EFFECT_CANNOT_SPECIAL_SUMMON, aux::Stringid(id, 2)).SetTarget(big_link);
}

static bool syncon(const Call& call) {
  return Duel::IsMainPhase() || (Duel::IsTurnPlayer(call.Opponent()) && Duel::IsBattlePhase());
}

// Made afresh for each use: its groups belong to the duel that reads them.
static MaterialOptions with_yummy() {
  return {.check = [](const Group& materials) { return Verdict(materials.IsExists(yummy::Is)); }};
}

static Query synchros(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([](Card c) {
    return c.IsSynchroSummonable(with_yummy());
  });
}

static bool syntg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, synchros(call));
}

static void synop(const Call& call) {
  Card synchro = step::SelectOne(call.tp, HINTMSG_SPSUMMON, synchros(call));
  if (synchro) Duel::SynchroSummon(call.tp, synchro, with_yummy());
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = is_material, .min = 1, .max = 1});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(fieldtg)
      .SetOperation(fieldop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMING_BATTLE_START | TIMING_BATTLE_END |
                                      TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, {}, EFFECT_COUNT_CODE_CHAIN)
      .SetCondition(syncon)
      .SetCost(Cost::PayLP(100))
      .SetTarget(syntg)
      .SetOperation(synop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_YUMMY}}; }

}  // namespace c30581601
