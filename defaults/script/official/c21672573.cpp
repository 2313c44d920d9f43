// When you Tribute Summon or Tribute Set another monster: you can target 1 card in your Graveyard;
// your opponent can also target 1 card in their Graveyard. Put them on top of the Decks.
#include "card_script.h"

namespace c21672573 {

// Two triggers, one for a summon and one for a Set, share tdtg and tdop and differ only in event
// and condition. Targets chosen in tdtg stay with the chain link, and tdop reads them back to move
// both players' cards in one call.
constexpr Passcode id = 21672573;

static bool summoncon(const Call& call) {
  Card summoned = call.eg.GetFirst();
  return summoned != call.Handler() && call.ep == call.tp && summoned.IsTributeSummoned();
}

// A Set monster counts as Tribute Set when it has materials: one tribute gives 1 and passes, none
// gives 0 and fails.
static bool setcon(const Call& call) {
  return call.eg.GetFirst().GetMaterialCount() != 0 && call.ep == call.tp;
}

static Query returnable(Player player) {
  return Own(player, LOCATION_GRAVE).Where(&Card::IsAbleToDeck);
}

static bool tdtg(const Call& call) {
  // No other card can replace a target once chosen.
  if (call.chkc) return false;
  if (call.IsProbe()) return Duel::IsExistingTarget(returnable(call.tp));
  Group targets = step::Target(call.tp, HINTMSG_TODECK, returnable(call.tp));
  Player opponent = call.Opponent();
  // Only the player's own target is required; the opponent is asked only if they have a legal
  // card, so the link holds one or two targets.
  if (Duel::IsExistingTarget(returnable(opponent)) &&
      Duel::SelectYesNo(opponent, aux::Stringid(id, 1))) {
    targets = targets + step::Target(opponent, HINTMSG_TODECK, returnable(opponent));
  }
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(targets));
  return true;
}

static void tdop(const Call& call) {
  // If this card fails the check, neither player's card moves.
  if (!step::FaceupSelf(call)) return;
  Duel::SendtoDeck(Duel::GetTargetCards(call.e), SEQ_DECKTOP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Effect e = OptionalTrigger(c, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
                 .SetDescription(aux::Stringid(id, 0))
                 .SetCategory(CATEGORY_TODECK)
                 .SetProperty(EFFECT_FLAG_CARD_TARGET)
                 .SetCondition(summoncon)
                 .SetTarget(tdtg)
                 .SetOperation(tdop)
                 .Register();
  e.Clone().SetCode(EVENT_MSET).SetCondition(setcon).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21672573
