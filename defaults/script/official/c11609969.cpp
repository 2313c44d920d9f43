// Pendulum Zone: you cannot Pendulum Summon, except DD monsters. Once per turn, in your Standby
// Phase: lower this card's scales by 2, then destroy every face-up monster you control that is not
// a DD monster and whose Level is at least the new left scale. If this card is Normal or Special
// Summoned: return another face-up DD card you control to the hand, or add 1 Dark Contract card
// from your Deck to your hand (once per turn by name).
#include "families/dd.h"

namespace c11609969 {

constexpr Passcode id = 11609969;
enum Option { kReturn = 1, kSearch = 2 };

static Query high_levels(Player tp, int level) {
  return Own(tp, LOCATION_MZONE).Where([level](Card c) {
    return c.IsFaceup() && !dd::IsDD(c) && c.HasLevel() && c.IsLevelAbove(level);
  });
}

static bool descon(const Call& call) { return Duel::GetTurnPlayer() == call.tp; }

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  int scale = call.Handler().GetLeftScale();
  if (scale > 1) {
    Group monsters = Duel::GetMatchingGroup(high_levels(call.tp, std::max(1, scale - 2)));
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(monsters));
  }
  return true;
}

static void desop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || c.GetLeftScale() <= 1) return;
  if (c.UpdateScale(-2, RESET_EVENT | RESETS_STANDARD) == 0) return;
  Group monsters = Duel::GetMatchingGroup(high_levels(call.tp, c.GetLeftScale()));
  if (monsters.empty()) return;
  Duel::BreakEffect();
  Duel::Destroy(monsters, REASON_EFFECT);
}

static Query returnable(const Call& call) {
  return Own(call.tp, LOCATION_ONFIELD)
      .Where([](Card c) { return dd::IsFaceupDD(c) && c.IsAbleToHand(); })
      .Except(call.Handler());
}

static Query contracts(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) { return dd::IsContract(c) && c.IsAbleToHand(); });
}

static bool thtg(const Call& call) {
  if (call.chkc) return call.e.GetLabel() == kReturn && returnable(call).Matches(call.chkc);
  bool can_return = Duel::IsExistingTarget(returnable(call));
  bool can_search = Duel::IsExistingMatchingCard(contracts(call.tp));
  if (call.IsProbe()) return can_return || can_search;
  int option = Duel::SelectEffect(
      call.tp, {{can_return, aux::Stringid(id, 2)}, {can_search, aux::Stringid(id, 3)}});
  call.e.SetLabel(option);
  if (option == kReturn) {
    call.e.SetCategory(CATEGORY_TOHAND);
    call.e.SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY);
    Group target = step::Target(call.tp, HINTMSG_RTOHAND, returnable(call));
    Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(target));
  } else {
    call.e.SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH);
    call.e.SetProperty(EFFECT_FLAG_DELAY);
    Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  }
  return true;
}

static void thop(const Call& call) {
  if (call.e.GetLabel() == kReturn) {
    Card tc = step::RelatedTarget(call);
    if (tc) step::AddToHand(call.tp, tc);
  } else {
    step::AddToHand(call.tp, contracts(call.tp));
  }
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);
  dd::LockPendulumSummons(c);

  ForcedTrigger(c, LOCATION_PZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DD, SET_DARK_CONTRACT}};
}

}  // namespace c11609969
