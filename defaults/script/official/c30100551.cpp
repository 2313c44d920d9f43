// 2 Level 4 monsters. Once per turn: you can detach 1 material from this card; send the top 3 cards
// of your Deck to the Graveyard, then draw 1 card for each Lightsworn card sent to the Graveyard
// this way. If this card is destroyed by battle, or by an opponent's card effect while you
// controlled it: you can send the top 3 cards of your Deck to the Graveyard, then you can destroy
// cards on the field, up to the number of Lightsworn cards sent to the Graveyard this way. You can
// use each effect of this card's name only once per turn.
#include "families/lightsworn.h"

namespace c30100551 {

constexpr Passcode id = 30100551;

static bool milltg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDiscardDeck(call.tp, 3);
  return step::AimAtPlayer(CATEGORY_DECKDES, call.tp, 3);
}

// Mills as the link says, and answers how many Lightsworn cards reached the Graveyard.
static int mill() {
  LinkInfo link = Duel::GetChainInfo();
  Duel::DiscardDeck(link.target_player, link.target_param, REASON_EFFECT);
  return Duel::GetOperatedGroup().FilterCount(
      [](Card c) { return lightsworn::Is(c) && c.IsLocation(LOCATION_GRAVE); });
}

static void drawop(const Call&) {
  int count = mill();
  if (count <= 0) return;
  Duel::BreakEffect();
  Duel::Draw(Duel::GetChainInfo().target_player, count, REASON_EFFECT);
}

static bool descon(const Call& call) {
  Card c = call.Handler();
  return (call.r & REASON_BATTLE) != 0 ||
         ((call.r & REASON_EFFECT) != 0 && call.rp != call.tp && c.IsPreviousControler(call.tp));
}

static void desop(const Call& call) {
  int count = mill();
  if (count == 0 || Duel::GetFieldGroupCount(call.tp, LOCATION_ONFIELD, LOCATION_ONFIELD) == 0 ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
    return;
  }
  Duel::BreakEffect();
  Group picked = step::Select(call.tp, HINTMSG_DESTROY, Both(LOCATION_ONFIELD), 1, count);
  Duel::HintSelection(picked);
  Duel::Destroy(picked, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 4, .count = 2});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_DECKDES | CATEGORY_DRAW)
      .SetCountLimit(1, id)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(milltg)
      .SetOperation(drawop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetCategory(CATEGORY_DECKDES | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(descon)
      .SetTarget(milltg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_LIGHTSWORN}};
}

}  // namespace c30100551
