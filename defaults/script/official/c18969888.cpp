// 1 Dragon Tuner + 1 or more Dragon non-Tuners. If Synchro Summoned: you can change all Defense
// Position monsters to Attack Position. The opponent's monsters must attack, and the opponent
// cannot activate anything in the Battle Phase. Once per duel, in the Graveyard, if 3 or more
// attacks were declared this turn (Quick Effect): Special Summon this card, then you can destroy 1
// card on the field.
#include "card_script.h"
#include "families/synchro_triggers.h"

namespace c18969888 {

constexpr Passcode id = 18969888;

static Group defenders() {
  return Duel::GetMatchingGroup(
      Both(LOCATION_MZONE).Where(&Card::IsDefensePos).Where(&Card::IsCanChangePosition));
}

static bool postg(const Call& call) {
  Group monsters = defenders();
  if (call.IsProbe()) return !monsters.empty();
  return step::Declare(call, CATEGORY_POSITION,
                       {.cards = monsters,
                        .count = monsters.size(),
                        .player = PLAYER_ALL,
                        .param = POS_FACEUP_ATTACK});
}

static void posop(const Call&) { Duel::ChangePosition(defenders(), POS_FACEUP_ATTACK); }

static void count_attack(const Call& call) {
  Duel::RegisterFlagEffect(call.ep, id, RESET_PHASE | PHASE_END);
}

static bool spcon(const Call&) {
  return Duel::GetFlagEffect(PLAYER_0, id) + Duel::GetFlagEffect(PLAYER_1, id) >= 3;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, CardsFrom(1, PLAYER_EITHER, LOCATION_ONFIELD));
  return true;
}

static void spop(const Call& call) {
  Query cards = Both(LOCATION_ONFIELD);
  if (!step::SummonSelf(call) || !Duel::IsExistingMatchingCard(cards) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Group chosen = step::Select(call.tp, HINTMSG_DESTROY, cards);
  Duel::HintSelection(chosen);
  Duel::BreakEffect();
  Duel::Destroy(chosen, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c, {.tuner = material::OfRace(RACE_DRAGON),
                            .others = Synchro::NonTuner(material::OfRace(RACE_DRAGON))});

  synchro_triggers::IfSynchroSummoned(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_MUST_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetCondition([](Effect) { return Duel::IsBattlePhase(); })
      .SetValue(1)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DESTROY)
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_PHASE | TIMING_BATTLE_STEP_END | TIMING_BATTLE_END |
                                      TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_DUEL)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  aux::GlobalCheck(id, [c] {
    DuelWatcher(c, EVENT_ATTACK_ANNOUNCE).SetOperation(count_attack).RegisterFor(PLAYER_0);
  });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18969888
