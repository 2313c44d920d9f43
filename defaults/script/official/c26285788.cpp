// During the End Phase of this turn, apply this effect by the number of monsters you Tributed this
// turn. 1: draw 1 card. 2: add 2 monsters from your Graveyard to your hand. 3 or more: destroy up
// to 3 face-up cards on the field. You can activate only 1 card of this name per turn.
#include "card_script.h"
#include "families/turn_rewards.h"

namespace c26285788 {

constexpr Passcode id = 26285788;

static void count(const Call& call) {
  for (Card c : call.eg) {
    Player rp = c.GetReasonPlayer();
    if (!c.IsMonster() || c.IsType(TYPE_TOKEN)) continue;
    if (c.IsPreviousLocation(LOCATION_MZONE) ||
        (c.IsPreviousLocation(LOCATION_HAND) && c.IsPreviousControler(rp))) {
      Duel::RegisterFlagEffect(rp, id, RESET_PHASE | PHASE_END, {.reset_count = 1});
    }
  }
}

static bool target(const Call& call) {
  if (call.IsProbe()) return call.e.IsHasType(EFFECT_TYPE_ACTIVATE);
  Duel::SetPossibleOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(2, call.tp, LOCATION_GRAVE));
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, CardsFrom(1, PLAYER_ALL, LOCATION_ONFIELD));
  return true;
}

static void payout(const Call& call) {
  Player tp = call.tp;
  int tributes = Duel::GetFlagEffect(tp, id);
  if (tributes == 1) {
    Duel::Draw(tp, 1, REASON_EFFECT);
  } else if (tributes == 2) {
    Group monsters =
        Duel::GetMatchingGroup(Own(tp, LOCATION_GRAVE)
                                   .Where([](Card c) { return c.IsMonster() && c.IsAbleToHand(); })
                                   .Where(aux::NecroValleyFilter()));
    if (monsters.size() < 2) return;
    Group added = step::Select(tp, HINTMSG_ATOHAND, monsters, 2);
    step::AddToHand(tp, added);
  } else if (tributes >= 3) {
    Group faceup = Duel::GetMatchingGroup(Both(LOCATION_ONFIELD).Where(&Card::IsFaceup));
    if (faceup.empty()) return;
    Group destroyed = step::Select(tp, HINTMSG_DESTROY, faceup, 1, 3);
    if (destroyed.empty()) return;
    Duel::HintSelection(destroyed);
    Duel::Destroy(destroyed, REASON_EFFECT);
  }
}

static void activate(const Call& call) {
  turn_rewards::PayInEndPhase(
      call, id, [](const Call& end) { return Duel::GetFlagEffect(end.tp, id) > 0; }, payout);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW | CATEGORY_TOHAND | CATEGORY_DESTROY)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  aux::GlobalCheck(
      id, [c] { DuelWatcher(c, EVENT_RELEASE).SetOperation(count).RegisterFor(PLAYER_0); });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26285788
