// Your opponent cannot activate monster effects in response to the activation of your Normal Trap
// cards. You can target 1 Normal Trap in your Graveyard; Set it, but it cannot be activated while
// you control no face-up Fiend monster. You can use this effect of this card's name only once per
// turn. If a monster leaves a Monster Zone because of an effect of your Normal Trap card, while
// this card is on the field: you can destroy 1 card your opponent controls, or 1 random card in
// their hand. You can use this effect of this card's name only once per turn.
#include "families/labrynth.h"

namespace c2347656 {

constexpr Passcode id = 2347656;

static bool no_monster_responses(Effect response, Player responding, Player limiting) {
  return responding == limiting || !response.IsMonsterEffect();
}

static void limitop(const Call& call) {
  if (call.rp == call.Handler().GetControler() && call.re.GetHandler().IsNormalTrap() &&
      call.re.IsHasType(EFFECT_TYPE_ACTIVATE)) {
    Duel::SetChainLimit(no_monster_responses);
  }
}

static Query graveyard_traps(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsNormalTrap() && c.IsSSetable();
  });
}

static bool settg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_LEAVE_GRAVE, HINTMSG_SET, graveyard_traps(call));
}

static bool without_fiend(Effect e) {
  return !Duel::IsExistingMatchingCard(
      Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where(aux::FaceupFilter([](Card c) {
        return c.IsRace(RACE_FIEND);
      })));
}

static void setop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SSet(call.tp, tc) == 0) return;
  SingleEffect(call.Handler(), EFFECT_CANNOT_TRIGGER)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(without_fiend)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(tc);
}

static bool destg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_ONFIELD | LOCATION_HAND) > 0;
  }
  Duel::SetOperationInfo(CATEGORY_DESTROY,
                         CardsFrom(1, call.Opponent(), LOCATION_ONFIELD | LOCATION_HAND));
  return true;
}

static void desop(const Call& call) {
  Group field = Duel::GetFieldGroup(call.Opponent(), LOCATION_ONFIELD);
  Group hand = Duel::GetFieldGroup(call.Opponent(), LOCATION_HAND);
  if (field.empty() && hand.empty()) return;
  int option = Duel::SelectEffect(
      call.tp, {{!field.empty(), aux::Stringid(id, 2)}, {!hand.empty(), aux::Stringid(id, 3)}});
  Group picked;
  if (option == 1) {
    picked = step::Select(call.tp, HINTMSG_DESTROY, field);
    Duel::HintSelection(picked);
  } else {
    picked = hand.RandomSelect(call.tp, 1);
  }
  Duel::Destroy(picked, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Watcher(c, LOCATION_MZONE, EVENT_CHAINING).SetOperation(limitop).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(labrynth::TrapRemovedAMonster)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2347656
