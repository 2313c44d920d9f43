// Cannot be used as Synchro Material, except for the Synchro Summon of a Dragunity monster. You
// can discard this card; add 1 62265044 from your Deck to your hand. If you control a face-up
// Dragunity monster: you can Special Summon this card from your Graveyard, but banish it when it
// leaves the field; for the rest of this turn you cannot Special Summon monsters from the Extra
// Deck, except Dragon monsters. You can use each effect of this card's name only once per turn.
#include "card_script.h"
#include "families/dragunity.h"

namespace c26577155 {

constexpr Passcode id = 26577155;
constexpr Passcode kField = 62265044;

static bool thtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_DECK).Where([](Card c) {
      return c.IsCode(kField) && c.IsAbleToHand();
    }));
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Card tc = Duel::GetFirstMatchingCard(Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsCode(kField) && c.IsAbleToHand();
  }));
  if (tc) step::AddToHand(call.tp, tc);
}

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && dragunity::IsMember(c);
  }));
}

static bool not_extra_dragon(Card c) {
  return c.IsLocation(LOCATION_EXTRA) && !c.IsRace(RACE_DRAGON);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         {.cards = call.Handler(), .count = 1, .param = LOCATION_GRAVE});
  return true;
}

static void spop(const Call& call) {
  step::LockSpecialSummons(call, not_extra_dragon, aux::Stringid(id, 2));
  Card c = step::RelatedSelf(call);
  if (c && Duel::SpecialSummon(c, call.tp) > 0) step::BanishOnLeaving(c, c);
}

static void initial_effect(Card c) {
  dragunity::AddSynchroMaterialLimit(c);

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfDiscard)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kField},
          .listed_series = {SET_DRAGUNITY}};
}

}  // namespace c26577155
