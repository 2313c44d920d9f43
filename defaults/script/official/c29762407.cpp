// Once per turn by name: a Trap Card Set in your Spell & Trap Zone can be activated the turn it was
// Set. Once per turn by name: you can send this card and a face-up card named in its text that you
// control to the Graveyard; Special Summon 1 monster from your hand or Deck, or 1 Fusion Monster
// from your Extra Deck.
#include "card_script.h"

namespace c29762407 {

constexpr Passcode id = 29762407;
constexpr Passcode kPartner = 89194033;

static Filter summonable(const Call& call, Group leaving) {
  return [call, leaving](Card c) {
    if (!c.IsCanBeSpecialSummoned(call.e, call.tp)) return false;
    if (c.IsLocation(LOCATION_HAND | LOCATION_DECK)) {
      return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0;
    }
    return c.IsType(TYPE_FUSION) &&
           Duel::GetLocationCountFromEx(call.tp, leaving, c, {.user = call.rp}) > 0;
  };
}

static Query candidates(const Call& call, Group leaving) {
  return Own(call.tp, LOCATION_DECK | LOCATION_HAND | LOCATION_EXTRA)
      .Where(summonable(call, leaving));
}

static Query partners(const Call& call) {
  Card c = call.Handler();
  return Own(call.tp, LOCATION_ONFIELD).Where([call, c](Card partner) {
    Group leaving = Group(partner);
    leaving.AddCard(c);
    return partner.IsFaceup() && partner.IsCode(kPartner) && partner.IsAbleToGraveAsCost() &&
           Duel::IsExistingMatchingCard(candidates(call, leaving));
  });
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsAbleToGraveAsCost() && Duel::IsExistingMatchingCard(partners(call));
  }
  Group sent = step::Select(call.tp, HINTMSG_TOGRAVE, partners(call));
  sent.AddCard(call.Handler());
  Duel::SendtoGrave(sent, REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON,
                       CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_HAND | LOCATION_EXTRA));
}

static void spop(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, candidates(call, Group()));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_TRAP_ACT_IN_SET_TURN)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetTargetRange(LOCATION_SZONE, LOCATION_NONE)
      .SetCountLimit(1, id)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kPartner}}; }

}  // namespace c29762407
