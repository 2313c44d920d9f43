// If this card is Normal or Flip Summoned: you can Special Summon any number of Skyblaster Tokens
// (Fiend, DARK, Level 4, ATK 500, DEF 500), up to the number of monsters you control. During your
// Standby Phase, if no Skyblaster monster of yours has declared an attack this turn: you can
// inflict 300 damage to your opponent for each Skyblaster monster you control; Skyblaster monsters
// you control cannot declare an attack for the rest of this turn. You can only use this effect once
// per turn.
#include "card_script.h"

namespace c12958919 {

constexpr Passcode id = 12958919;
constexpr Passcode kToken = id + 1;

static const Duel::MonsterData& token() {
  static const Duel::MonsterData data = {.code = kToken,
                                         .setcode = SET_SKYBLASTER,
                                         .type = TYPES_TOKEN,
                                         .attack = 500,
                                         .defense = 500,
                                         .level = 4,
                                         .race = RACE_FIEND,
                                         .attribute = ATTRIBUTE_DARK};
  return data;
}

static bool skyblaster(Card c) { return c.IsSetCard(SET_SKYBLASTER); }

static void record_attack(const Call& call) {
  Card attacker = call.eg.GetFirst();
  if (attacker && skyblaster(attacker)) {
    Duel::RegisterFlagEffect(attacker.GetControler(), id, RESET_PHASE | PHASE_END);
  }
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsPlayerCanSpecialSummonMonster(call.tp, token());
  }
  step::DeclareTokensSummonedBy(call.tp, 1);
  return true;
}

static void spop(const Call& call) {
  int count = std::min(Duel::GetLocationCount(call.tp, LOCATION_MZONE),
                       Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE));
  if (count <= 0) return;
  if (step::IsOneAtATime(call.tp)) count = 1;
  if (!Duel::IsPlayerCanSpecialSummonMonster(call.tp, token())) return;
  do {
    Duel::SpecialSummonStep(Duel::CreateToken(call.tp, kToken), call.tp);
    --count;
  } while (count > 0 && Duel::SelectYesNo(call.tp, aux::Stringid(id, 2)));
  Duel::SpecialSummonComplete();
}

static bool damcon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static bool damcost(const Call& call) {
  if (call.IsProbe()) return Duel::GetFlagEffect(call.tp, id) == 0;
  FieldEffect(call.Handler(), EFFECT_CANNOT_ATTACK_ANNOUNCE)
      .SetProperty(EFFECT_FLAG_OATH)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(skyblaster))
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  return true;
}

static int blasters(Player tp) {
  return Duel::GetMatchingGroupCount(
      Own(tp, LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && skyblaster(c); }));
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetTargetPlayer(call.Opponent());
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), blasters(call.tp) * 300));
  return true;
}

static void damop(const Call& call) {
  Duel::Damage(Duel::GetChainInfo().target_player, blasters(call.tp) * 300, REASON_EFFECT);
}

static void initial_effect(Card c) {
  aux::GlobalCheck(id, [c] {
    DuelWatcher(c, EVENT_ATTACK_ANNOUNCE).SetOperation(record_attack).RegisterFor(PLAYER_0);
  });

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetTarget(sptg)
      .SetOperation(spop)
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS});

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1)
      .SetCondition(damcon)
      .SetCost(damcost)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kToken},
          .listed_series = {SET_SKYBLASTER}};
}

}  // namespace c12958919
