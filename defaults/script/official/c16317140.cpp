// While this card is face-up, you are marked for the rules of the Sacred Beast trio. When an attack
// involving your face-up listed monster is declared: you can send 1 Trap from your hand or Deck to
// the Graveyard; its ATK and DEF become 1000 for each face-up Trap on the field and in the
// Graveyards, until the end of this turn. Once per turn: you can discard 1 card; add 1 of the trio
// from your Graveyard to your hand, or Special Summon it, ignoring its summoning conditions.
#include "families/sacred_beast.h"

namespace c16317140 {

constexpr Passcode id = 16317140;
constexpr Passcode kBattler = 6007213;

// The battle's records still name a monster that an earlier link's cost moved on, which is no
// longer in this battle.
static bool atkcon(const Call& call) {
  Card mine = Duel::GetBattleMonster(call.tp);
  if (!mine || !mine.IsRelateToBattle() || !mine.IsFaceup() || !mine.IsCode(kBattler)) return false;
  call.e.SetLabelObject(mine);
  return true;
}

static Query sent_traps(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK).Except(call.Handler()).Where([](Card t) {
    return t.IsTrap() && t.IsAbleToGraveAsCost();
  });
}

static bool atkcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(sent_traps(call));
  Card trap = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sent_traps(call));
  Duel::SendtoGrave(trap, REASON_COST);
  return true;
}

static bool atktg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return !c.HasFlagEffect(id);
  Card monster = call.e.GetLabelObject<Card>();
  Duel::SetTargetCard(monster);
  call.e.SetLabelObject(Card());
  c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE_CAL);
  return step::Declare(call, CATEGORY_ATKCHANGE, TheCards(monster));
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || !tc.IsRelateToBattle()) return;
  int value = sacred_beast::TrapCount(LOCATION_ONFIELD | LOCATION_GRAVE, true);
  for (Code code : {EFFECT_SET_ATTACK_FINAL, EFFECT_SET_DEFENSE_FINAL}) {
    SingleEffect(call.Handler(), code)
        .SetValue(value)
        .SetReset(RESETS_STANDARD_PHASE_END)
        .RegisterOn(tc);
  }
}

static constexpr SummonOptions kPastConditions = {.ignore_conditions = true};

static Query recovered(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([able = step::AbleToHandOrSummon(call, kPastConditions)](Card m) {
        return sacred_beast::IsTrio(m) && able(m);
      });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(recovered(call));
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  return true;
}

static void thop(const Call& call) {
  if (Card m = step::SelectOne(call.tp, aux::Stringid(id, 2), recovered(call))) {
    step::ToHandOrSummon(call, m, aux::Stringid(id, 3), kPastConditions);
  }
}

static void initial_effect(Card c) {
  Activation(c).SetHintTiming(TIMING_NONE, TIMING_END_PHASE).Register();

  PlayerEffect(c, LOCATION_SZONE, Code{id}, Side::You).Register();

  Quick(c, LOCATION_SZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(atkcon)
      .SetCost(atkcost)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1)
      .SetCost(Cost::Discard())
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {sacred_beast::kTrio[0], sacred_beast::kTrio[1], sacred_beast::kTrio[2]}};
}

}  // namespace c16317140
