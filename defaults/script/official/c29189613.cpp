// Once per turn, when you Normal or Special Summon an Aroma monster: gain 1000 Life Points. Once
// per turn, when an opponent's monster declares an attack while you have fewer Life Points than
// your opponent: Special Summon 1 Aroma monster from your Deck.
#include "card_script.h"
#include "families/aroma.h"

namespace c29189613 {

constexpr Passcode id = 29189613;

static bool reccon(const Call& call) {
  Player controller = call.Handler().GetControler();
  return call.eg.IsExists(
      [controller](Card c) { return aroma::IsFaceupMonster(c) && c.IsSummonPlayer(controller); });
}

static void recop(const Call& call) {
  if (step::RelatedSelf(call)) step::RecoverTargetPlayer();
}

static bool spcon(const Call& call) {
  return !Duel::IsTurnPlayer(call.tp) && Duel::GetLP(call.tp) < Duel::GetLP(call.Opponent());
}

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where([](Card c) { return aroma::IsMember(c) && c.IsMonster(); })
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) { return step::FindToSummon(call, summonable(call), PLAYER_0); }

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp) || !step::RelatedSelf(call)) return;
  step::SummonOne(call, summonable(call));
}

static void initial_effect(Card c) {
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Recover(1000))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(reccon)
      .SetOperation(recop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, LOCATION_SZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_AROMA}}; }

}  // namespace c29189613
