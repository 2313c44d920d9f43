// 1 Tuner + 1 or more non-Tuner monsters. You can banish all Iron Chain monsters from your
// Graveyard; this card gains 200 ATK for each, until the end of this turn. If this card inflicts
// battle damage to your opponent: send the top 3 cards of their Deck to the Graveyard.
#include "families/iron_chain.h"

namespace c19974580 {

constexpr Passcode id = 19974580;

static Query banished(const Call& call) {
  return Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([](Card c) {
    return iron_chain::IsMonster(c) && c.IsAbleToRemove() && aux::SpElimFilter(c, {.faceup = true});
  });
}

static bool atktg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(banished(call));
  Location from = Duel::IsPlayerAffectedByEffect(call.tp, CARD_SPIRIT_ELIMINATION) ? LOCATION_MZONE
                                                                                   : LOCATION_GRAVE;
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, PLAYER_0, from));
  return true;
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  int n = Duel::Remove(Duel::GetMatchingGroup(banished(call)), POS_FACEUP, REASON_EFFECT);
  if (n > 0) step::Give(c, c, EFFECT_UPDATE_ATTACK, n * 200, RESETS_STANDARD_DISABLE_PHASE_END);
}

static bool millcon(const Call& call) { return call.ep != call.tp; }

static bool milltg(const Call& call) {
  return step::Declare(call, CATEGORY_DECKDES, Amount(call.Opponent(), 3));
}

static void millop(const Call& call) { Duel::DiscardDeck(call.Opponent(), 3, REASON_EFFECT); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE | CATEGORY_ATKCHANGE)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  ForcedTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DECKDES)
      .SetCondition(millcon)
      .SetTarget(milltg)
      .SetOperation(millop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_IRON_CHAIN}};
}

}  // namespace c19974580
