// Shared by the Darklord cards: the copy of a Darklord Spell or Trap from the Graveyard.
#pragma once

#include "card_script.h"

namespace darklord {

// A Darklord Spell or Trap that could go back to the Deck and whose activation could be used now,
// its cost aside.
inline bool IsCopyable(Card c) {
  return c.IsSetCard(SET_DARKLORD) && c.IsSpellTrap() && c.IsAbleToDeck() &&
         c.CheckActivateEffect({.ignore_cost = true});
}

// Targets a copyable card in your Graveyard and declares it going to the Deck, for `player`.
inline bool TargetCopy(const Call& call, Player player) {
  Query cards = Own(call.tp, LOCATION_GRAVE).Where(IsCopyable);
  if (call.chkc) return call.chkc->IsControler(call.tp) && cards.Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(cards);
  Group tc = step::Target(call.tp, HINTMSG_TARGET, cards);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(tc, player));
  return true;
}

// Applies the targeted card's activation as if it resolved, without its cost: its own target and
// then its own operation run now. Then the card is shuffled into the Deck, wherever it went.
inline void ApplyCopy(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  std::optional<Call> found = tc.CheckActivateEffect({.ignore_cost = true, .copy_event = true});
  if (!found) return;
  Effect copied = found->e;
  Call as_copied{.e = copied,
                 .tp = call.tp,
                 .eg = Group(),
                 .ep = PLAYER_NONE,
                 .ev = 0,
                 .re = call.e,
                 .r = REASON_EFFECT,
                 .rp = PLAYER_NONE,
                 .chk = 1};
  if (copied.GetTarget()) copied.GetTarget()(as_copied);
  Duel::BreakEffect();
  tc.CreateEffectRelation(copied);
  Duel::BreakEffect();
  Group targets = Duel::GetChainInfo(0).target_cards;
  for (Card target : targets) target.CreateEffectRelation(copied);
  if (copied.GetOperation()) {
    as_copied.eg = Group();
    copied.GetOperation()(as_copied);
  }
  tc.ReleaseEffectRelation(copied);
  for (Card target : targets) target.ReleaseEffectRelation(copied);
  Duel::BreakEffect();
  Duel::SendtoDeck(copied.GetHandler(), SEQ_DECKSHUFFLE, REASON_EFFECT);
}

}  // namespace darklord
