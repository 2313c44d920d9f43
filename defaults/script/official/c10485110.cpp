// Cannot be Normal Summoned or Set. Must be Special Summoned from your hand by Tributing the
// monster that it names. Send the other card that it names from your field, face-up, to the
// Graveyard: send all other cards in both hands and on the field to the Graveyard.
#include "card_script.h"

namespace c10485110 {

constexpr Passcode id = 10485110;
constexpr Passcode kTribute = 37721209;

static bool spfilter(Card c) { return c.IsCode(kTribute); }

static Query everything() {
  return Both(LOCATION_HAND | LOCATION_ONFIELD).Where(&Card::IsAbleToGrave);
}

static Query tgcost_cards(const Call& call) {
  return Own(call.tp, LOCATION_ONFIELD).Where([self = call.Handler()](Card c) {
    return c.IsFaceup() && c.IsCode(CARD_UMI) &&
           Duel::IsExistingMatchingCard(everything().Except(Group::FromCards({c, self})));
  });
}

static bool tgtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(everything().Except(call.Handler()));
  return step::Declare(call, CATEGORY_TOGRAVE,
                       CardsFrom(1, PLAYER_ALL, LOCATION_HAND | LOCATION_ONFIELD));
}

static void tgop(const Call& call) {
  Group cards = Duel::GetMatchingGroup(everything().Except(step::RelatedSelf(call)));
  Duel::SendtoGrave(cards, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.AddMustBeSpecialSummoned();

  PaidProcedure(c, LOCATION_HAND, price::Tribute(spfilter))
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCost(Cost::ToGrave(tgcost_cards))
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kTribute, CARD_UMI}};
}

}  // namespace c10485110
