// Activate only while you control no Special Summoned monster; if activated in answer to a Special
// Summon, you can change those monsters to Defense Position. Each time a face-up Attack Position
// Effect Monster is Special Summoned, change it to Defense Position. Monsters Special Summoned this
// turn have their effects negated.
#include "card_script.h"

namespace c24348804 {

constexpr Passcode id = 24348804;

static bool changeable(Card c) { return c.IsFaceup() && c.IsAttackPos() && c.IsType(TYPE_EFFECT); }

static bool actcon(const Call& call) {
  return !Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where(&Card::IsSpecialSummoned));
}

static void choose(const Group& monsters) {
  Duel::SetTargetCard(monsters);
  Duel::SetOperationInfo(CATEGORY_POSITION, TheCards(monsters));
}

// The summoned monsters are those of the summon as it happened: one that an earlier link's cost
// moved on since, even to put it back on the field, is no longer one of them.
static bool everyone(Card, Player) { return true; }

static bool acttg(const Call& call) {
  if (call.IsProbe()) return true;
  call.e.SetLabel(0);
  std::optional<Duel::Event> summon = Duel::CheckEvent(EVENT_SPSUMMON_SUCCESS);
  if (!summon) return true;
  Call answer = call;
  answer.event_id = summon->id;
  Group monsters = step::KeptEventCards(answer, summon->eg).Filter(changeable);
  if (monsters.empty() || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) return true;
  choose(monsters);
  call.e.SetLabel(1);
  call.Handler().RegisterFlagEffect(
      0, RESET_CHAIN,
      {.property = EFFECT_FLAG_CLIENT_HINT, .label = 0, .description = aux::Stringid(id, 2)});
  return true;
}

static bool poscon(const Call& call) {
  return step::KeepEventCards(call, [](Card) { return true; });
}

static bool postg(const Call& call) {
  Group monsters = step::KeptEventCards(call, call.eg).Filter(changeable);
  if (call.IsProbe()) return !monsters.empty();
  choose(monsters);
  return true;
}

static void posop(const Call& call) {
  if (call.e.GetLabel() == 0 || !call.Handler().IsRelateToEffect(call.e)) return;
  Duel::ChangePosition(Duel::GetTargetCards(call.e), {.faceup_attack = POS_FACEUP_DEFENSE,
                                                      .facedown_attack = POS_FACEDOWN_DEFENSE,
                                                      .faceup_defense = POS_FACEUP_DEFENSE,
                                                      .facedown_defense = POS_FACEDOWN_DEFENSE});
}

static bool summoned_this_turn(Card c) {
  return c.IsSpecialSummoned() && c.IsStatus(STATUS_SPSUMMON_TURN);
}

static void initial_effect(Card c) {
  Effect activation = Activation(c)
                          .SetHintTiming(TIMING_SPSUMMON)
                          .SetCondition(actcon)
                          .SetTarget(acttg)
                          .SetOperation(posop)
                          .Register();
  step::KeepEventCardsFor(activation, EVENT_SPSUMMON_SUCCESS, everyone);
  ForcedTrigger(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION)
      .SetLabel(1)
      .SetCondition(poscon)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
  MonstersEffect(c, LOCATION_SZONE, EFFECT_DISABLE, Side::Both, summoned_this_turn).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24348804
