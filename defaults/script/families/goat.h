// The rules of the GOAT mode that the variants carry out themselves, for all goat_* families.
#pragma once

#include "card_script.h"

namespace goat {

// ---- Searches, which may be activated with nothing to find

// After a search of the query's player's own places that failed: shows the other player the hand
// and the Deck, as far as they were searched.
inline void RevealSearched(const Query& searched) {
  Duel::GoatConfirm(searched.player, searched.own & (LOCATION_HAND | LOCATION_DECK));
}

// The query's player selects one of their own cards. If there is none, the places are revealed.
inline Card SelectOrReveal(StringId prompt, const Query& cards) {
  Card found = step::SelectOne(cards.player, prompt, cards);
  if (!found) RevealSearched(cards);
  return found;
}

inline void AddToHandOrReveal(const Query& cards) {
  step::AddToHand(cards.player, SelectOrReveal(HINTMSG_ATOHAND, cards.Where(&Card::IsAbleToHand)));
}

inline void SendToGraveOrReveal(const Query& cards) {
  Duel::SendtoGrave(SelectOrReveal(HINTMSG_TOGRAVE, cards.Where(&Card::IsAbleToGrave)),
                    REASON_EFFECT);
}

// As action::Search, but the probe asks nothing.
inline Action Search(QueryOf cards) {
  auto target = [cards](const Call& call) {
    return step::Declare(call, CATEGORY_TOHAND, CardsFrom(1, call.tp, cards(call).own));
  };
  return {CATEGORY_TOHAND | CATEGORY_SEARCH, EFFECT_FLAG_NONE, target,
          [cards](const Call& call) { AddToHandOrReveal(cards(call)); }};
}

// ---- Special Summons, which may be activated with nothing to find

// The query's player selects one monster of their own places that can be Special Summoned as the
// options say, or with `first` takes the first without a choice, and Special Summons it to their
// own field; one that arrives face-down is shown to the other player. If there is none, the places
// are revealed. Gives back the monster that arrived.
inline Card SummonOrReveal(const Call& call, const Query& monsters,
                           const SummonOptions& options = {}, bool first = false) {
  Player player = monsters.player;
  Query able = monsters.Where([e = call.e, player, options](Card c) {
    return c.IsCanBeSpecialSummoned(e, player, options);
  });
  Card found =
      first ? Duel::GetFirstMatchingCard(able) : step::SelectOne(player, HINTMSG_SPSUMMON, able);
  if (!found) {
    RevealSearched(monsters);
    return {};
  }
  if (Duel::SpecialSummon(found, player, options) == 0) return {};
  if (found.IsFacedown()) Duel::ConfirmCards(player.Opponent(), found);
  return found;
}

// With room on the call's player's field, the query's player selects a monster that this effect
// could Special Summon with the options, and summons it; if there is none, the places are
// revealed. Without room nothing is revealed. Gives back the monster if it was summoned.
inline Card SummonWithRoomOrReveal(const Call& call, const Query& monsters,
                                   const SummonOptions& options = {}) {
  if (!step::HasRoom(call.tp)) return {};
  Card found = SelectOrReveal(HINTMSG_SPSUMMON, monsters.Where(step::Summonable(call, options)));
  return found && Duel::SpecialSummon(found, call.tp, options) > 0 ? found : Card();
}

// The player's free Monster Zones, with the Main Monster Zone that a cost frees as it takes the
// monster away.
inline int FreeZonesWithout(Player player, Card leaving) {
  return Duel::GetLocationCount(player, LOCATION_MZONE) + (leaving.IsInMainMZone() ? 1 : 0);
}

// ---- Cards marked by one resolution

// In each End Phase, once a turn, destroys the cards of the group that still carry the flag `code`
// with the label `fid` (the field ID of the card that marked them). It keeps the group, so that one
// that survives the destruction with its mark is destroyed at a later End Phase; at the first End
// Phase that finds none marked, the watcher removes itself. With a reset it ends at that reset.
// Registered for the player, owned by `source`.
inline Effect DestroyMarkedInEndPhase(Card source, Player player, Passcode code,
                                      const Group& marked, int fid, ResetFlags reset = RESET_NONE) {
  auto still_marked = [code](Effect e) {
    return e.GetLabelObject<Group>().Filter(
        [code, fid = e.GetLabel()](Card c) { return c.GetFlagEffectLabel(code) == fid; });
  };
  Effect watcher = DuelWatcher(source, EVENT_PHASE + PHASE_END)
                       .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
                       .SetCountLimit(1)
                       .SetLabel(fid)
                       .SetLabelObject(marked)
                       .SetCondition([still_marked](const Call& call) {
                         if (!still_marked(call.e).empty()) return true;
                         call.e.ClearLabelObject();
                         call.e.Reset();
                         return false;
                       })
                       .SetOperation([still_marked](const Call& call) {
                         Duel::Destroy(still_marked(call.e), REASON_EFFECT);
                       });
  if (reset != RESET_NONE) watcher.SetReset(reset);
  return watcher.RegisterFor(player);
}

// ---- The Damage Step

// An activation that is also allowed in the Damage Step, up to and during damage calculation.
inline Effect CombatActivation(Card c) {
  return Activation(c)
      .SetProperty(EFFECT_FLAG_DAMAGE_CAL)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition(aux::StatChangeDamageStepCondition);
}

// At EVENT_BATTLED: the monster that this card battled, if the battle destroyed it. It is still on
// the field, and still in the battle: one that has moved on since is another card, of which
// nothing is read.
inline Card DestroyedBattleTarget(const Call& call) {
  Card monster = call.Handler().GetBattleTarget();
  return monster && monster.IsRelateToBattle() && monster.IsBattleDestroyed() ? monster : Card();
}

// ---- Attack costs

// How the operation of an EFFECT_ATTACK_COST begins: the attack has not been called off, and the
// card is still in the zone that it works from.
inline bool AttackCostIsDue(const Call& call, Location zone) {
  return Duel::IsAttackCostPaid() != Duel::AttackCost::Refused && call.Handler().IsLocation(zone);
}

}  // namespace goat
