// Cannot be Normal Summoned or Set. If your opponent has activated and resolved a monster effect in
// their hand or Graveyard this Duel, you can Special Summon this card from your hand or Graveyard.
// You can only Special Summon 13567610 once per turn. Once per turn, if your opponent activates a
// monster effect: you can have this card gain 1000 ATK. If this card is sent to the Graveyard,
// except from the hand or Deck: shuffle it into the Deck.
#include "card_script.h"

namespace c13567610 {

constexpr Passcode id = 13567610;

static void regop(const Call& call) {
  if (!call.re || !call.re.IsMonsterEffect() || Duel::HasFlagEffect(call.rp, id)) return;
  Location where = Duel::GetChainInfo(call.ev).triggering.location;
  if (where == LOCATION_HAND || where == LOCATION_GRAVE) {
    Duel::RegisterFlagEffect(call.rp, id, RESET_NONE);
  }
}

static void atkop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) {
    step::Give(c, c, EFFECT_UPDATE_ATTACK, 1000, RESET_EVENT | RESETS_STANDARD_DISABLE);
  }
}

static bool tdtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::DeclareSelf(call, CATEGORY_TODECK, call.tp);
}

static void tdop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.SetSPSummonOnce(id);

  FreeProcedure(c, LOCATION_HAND | LOCATION_GRAVE,
                [](const Call& call) { return Duel::HasFlagEffect(call.Opponent(), id); })
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1)
      .SetCondition(
          [](const Call& call) { return call.rp == call.Opponent() && call.re.IsMonsterEffect(); })
      .SetOperation(atkop)
      .Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TODECK)
      .SetCondition([](const Call& call) {
        return !call.Handler().IsPreviousLocation(LOCATION_HAND | LOCATION_DECK);
      })
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();

  aux::GlobalCheck(
      id, [c] { DuelWatcher(c, EVENT_CHAIN_SOLVED).SetOperation(regop).RegisterFor(PLAYER_0); });
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c13567610
