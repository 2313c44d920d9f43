// When this card is Normal, Special or Flip Summoned: toss a coin, and keep the result.
// Heads: during your End Phase, you can send 2 monsters you control to the Graveyard to skip your
// opponent's next turn. Tails: during each of your opponent's Draw Phases, they add the top card of
// their Graveyard to their hand.
#include "families/arcana_force.h"

namespace c23846921 {

constexpr Passcode id = 23846921;

static bool coinres(Card c, int coin) { return Arcana::GetCoinResult(c) == coin; }

static bool headscon(const Call& call) {
  return call.ep == call.Handler().GetControler() && coinres(call.Handler(), COIN_HEADS);
}

static bool skiptg(const Call& call) {
  if (call.IsProbe()) return !Duel::IsPlayerAffectedByEffect(call.Opponent(), EFFECT_SKIP_TURN);
  return true;
}

static void skipop(const Call& call) {
  PlayerEffect(call.Handler(), EFFECT_SKIP_TURN, Side::Opponent)
      .SetReset(RESET_PHASE | PHASE_END | RESET_OPPO_TURN)
      .RegisterFor(call.tp);
}

static bool tailscon(const Call& call) {
  return call.ep == call.Handler().GetControler().Opponent() && coinres(call.Handler(), COIN_TAILS);
}

static Card top_of_grave(Player player) {
  int count = Duel::GetFieldGroupCount(player, LOCATION_GRAVE);
  return count > 0 ? Duel::GetFieldCard(player, LOCATION_GRAVE, count - 1) : Card();
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  if (Card top = top_of_grave(call.Opponent())) {
    Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(top));
  }
  return true;
}

static void thop(const Call& call) {
  Card top = top_of_grave(call.Opponent());
  if (!top) return;
  Duel::SendtoHand(top, REASON_EFFECT);
  Duel::ConfirmCards(call.tp, top);
}

static bool cointg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_COIN, {.count = 0, .player = call.tp, .param = 1});
  return true;
}

static void coinop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  int coin = Arcana::TossCoin(call.tp);
  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .SetCondition(headscon)
      .SetCost(Cost::ToGrave(Yours(LOCATION_MZONE), 2))
      .SetTarget(skiptg)
      .SetOperation(skipop)
      .Register();
  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_DRAW)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .SetCondition(tailscon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
  Arcana::RegisterCoinResult(c, coin);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COIN)
      .SetTarget(cointg)
      .SetOperation(coinop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS, EVENT_FLIP_SUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .toss_coin = true}; }

}  // namespace c23846921
