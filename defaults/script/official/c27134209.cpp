// Cannot be Normal Summoned or Set. Must be Special Summoned from your hand or Graveyard, once per
// turn by name, by banishing 3 other Plants or Insects from your hand or Graveyard. The opponent
// cannot answer your Spell and Trap effects with monster effects. Once per turn: destroy all face-
// up monsters but Plants and Insects; this card cannot attack directly for the rest of the turn.
#include "card_script.h"

namespace c27134209 {

constexpr Passcode id = 27134209;
constexpr Race kKin = RACE_PLANT | RACE_INSECT;

static bool spfilter(Card c) {
  return c.IsRace(kKin) && (c.IsLocation(LOCATION_HAND) ||
                            aux::SpElimFilter(c, {.faceup = true, .field_anyway = true}));
}

static Query sp_cards(const Call& call) {
  Location besides = Duel::IsPlayerAffectedByEffect(call.tp, CARD_SPIRIT_ELIMINATION)
                         ? LOCATION_MZONE
                         : LOCATION_GRAVE;
  return Own(call.tp, LOCATION_HAND | besides).Where(spfilter);
}

static bool chainlm(Effect response, Player responding, Player limiting) {
  return responding == limiting || !response.IsMonsterEffect();
}

static void chainop(const Call& call) {
  if (call.re.IsSpellTrapEffect() && call.re.GetOwnerPlayer() == call.tp) {
    Duel::SetChainLimit(chainlm);
  }
}

static bool desfilter(Card c) { return c.IsFaceup() && !c.IsRace(kKin); }

static void desop(const Call& call) {
  Duel::Destroy(Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(desfilter)), REASON_EFFECT);
  if (Card c = step::FaceupSelf(call)) {
    step::ForbidDirectAttack(c, c).AddProperty(EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static void initial_effect(Card c) {
  c.EnableUnsummonable();
  c.SetSPSummonOnce(id);
  c.AddCannotBeSpecialSummoned();

  PaidProcedure(c, LOCATION_HAND | LOCATION_GRAVE, price::Banish(sp_cards, {.min = 3}))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_CHAINING).SetOperation(chainop).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .Does(action::DestroyAll(Anyones(LOCATION_MZONE, desfilter)))
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27134209
