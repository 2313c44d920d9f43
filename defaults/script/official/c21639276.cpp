// Once per turn (Quick Effect): you can Special Summon 1 Kashtira monster from your hand or your
// face-up banished cards. Once per turn, after your opponent's Trap effect resolves, while you
// control a face-up Kashtira monster: you can look at your opponent's hand and banish 1 card from
// it, face-down.
#include "card_script.h"

namespace c21639276 {

// Registers a plain activation and, for the Spell & Trap Zone, a quick summon, a silent watcher
// and an optional trigger. The watcher marks the card whenever a chain link is made, and the
// trigger, raised as a link finishes resolving, needs that mark. The summon and the banish each
// test their conditions in a probe before activation, then look at the cards afresh when they
// resolve.
constexpr Passcode id = 21639276;

// Cards in the hand are not face-up, so they pass by location, while a banished card must be
// face-up. Both sptg and spop use this query, so the choice at resolution comes from the cards
// that still qualify then.
static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_REMOVED)
      .Where([summonable = step::Summonable(call)](Card c) {
        return c.IsSetCard(SET_KASHTIRA) && (c.IsFaceup() || c.IsLocation(LOCATION_HAND)) &&
               summonable(c);
      });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(summoned(call));
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_REMOVED));
  return true;
}

static void spop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) == 0) return;
  Card picked = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned(call));
  if (picked) Duel::SpecialSummon(picked, call.tp);
}

static void flagop(const Call& call) {
  Card c = call.Handler();
  // One mark per chain is enough: with three links, the first sets it and the other two find it
  // there. RESET_CHAIN drops it when the chain ends, and leaving out RESET_TURN_SET lets it
  // outlast the card being turned face-down.
  if (!c.HasFlagEffect(id)) {
    c.RegisterFlagEffect(id, RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET) | RESET_CHAIN);
  }
}

// The player and effect tested are those of the link that just resolved, not of the whole chain.
static bool rmcon(const Call& call) {
  Card c = call.Handler();
  return call.ep == call.Opponent() && call.re.IsTrapEffect() &&
         c.IsStatus(STATUS_EFFECT_ENABLED) && c.HasFlagEffect(id);
}

static bool facedown_banishable(Card c, Player tp) { return c.IsAbleToRemove(tp, POS_FACEDOWN); }

static bool rmtg(const Call& call) {
  // The face-up Kashtira monster is required only here; rmop does not ask for it again.
  if (call.IsProbe()) {
    Player tp = call.tp;
    return Duel::IsExistingMatchingCard(Own(tp, LOCATION_MZONE).Where(aux::FaceupFilter([](Card c) {
             return c.IsSetCard(SET_KASHTIRA) && c.IsMonster();
           }))) &&
           Duel::IsExistingMatchingCard(Opposing(tp, LOCATION_HAND).Where([tp](Card c) {
             return facedown_banishable(c, tp);
           }));
  }
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.Opponent(), LOCATION_HAND));
  return true;
}

static void rmop(const Call& call) {
  // The first location is the player's own side, left empty, and the second is the opponent's.
  Group hand = Duel::GetFieldGroup(call.tp, LOCATION_NONE, LOCATION_HAND);
  if (hand.empty()) return;
  Duel::ConfirmCards(call.tp, hand);
  Player tp = call.tp;
  if (hand.IsExists([tp](Card c) { return facedown_banishable(c, tp); })) {
    Duel::Hint(HINT_SELECTMSG, tp, HINTMSG_REMOVE);
    Group picked = hand.FilterSelect(tp, [tp](Card c) { return facedown_banishable(c, tp); });
    Duel::Remove(picked, POS_FACEDOWN, REASON_EFFECT);
    Duel::ShuffleHand(call.Opponent());
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Watcher(c, LOCATION_SZONE, EVENT_CHAINING)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(flagop)
      .Register();

  // The key {id, 1} is counted apart from the plain id of the quick effect, so both can be used in
  // the same turn.
  OptionalTrigger(c, LOCATION_SZONE, EVENT_CHAIN_SOLVED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(rmcon)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_KASHTIRA}};
}

}  // namespace c21639276
