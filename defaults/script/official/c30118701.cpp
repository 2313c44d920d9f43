// You can Special Summon this card from your hand by sending another monster from your hand to the
// Graveyard; it loses 500 ATK. During the Battle Phase (Quick Effect): pay 500 LP; Fusion Summon 1
// Warrior using monsters from your hand or field. Each once per turn.
#include "card_script.h"

namespace c30118701 {

constexpr Passcode id = 30118701;

static Group payable(Card c) {
  return Duel::GetMatchingGroup(Own(c.GetControler(), LOCATION_HAND)
                                    .Where(&Card::IsMonster)
                                    .Where(&Card::IsAbleToGraveAsCost)
                                    .Except(c));
}

static bool spcon(Effect, Card c) { return step::HasRoom(c.GetControler()) && !payable(c).empty(); }

static bool sptg(const Call& call) {
  Group chosen = aux::SelectUnselectGroup(call.tp, payable(call.c),
                                          {.hint = HINTMSG_TOGRAVE, .cancelable = true});
  call.e.SetLabelObject(chosen);
  return !chosen.empty();
}

static void spop(const Call& call) {
  Duel::SendtoGrave(call.e.GetLabelObject<Group>(), REASON_COST);
  call.e.ClearLabelObject();
  // The card has yet to reach the field.
  step::Give(call.c, call.c, EFFECT_UPDATE_ATTACK, -500,
             RESET_EVENT | (RESETS_STANDARD_DISABLE & ~RESET_TOFIELD));
}

static bool fusfilter(Card c) { return c.IsRace(RACE_WARRIOR); }

static void initial_effect(Card c) {
  SummonProcedure(c, LOCATION_HAND)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  constexpr Timing kBattle = TIMING_BATTLE_START | TIMING_BATTLE_END;
  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, {id, 1})
      .SetHintTiming(kBattle, TIMINGS_CHECK_MONSTER | kBattle)
      .SetCondition([] { return Duel::IsBattlePhase(); })
      .SetCost(Cost::PayLP(500))
      .Does(Fusion::Summon({.fusfilter = fusfilter}))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30118701
