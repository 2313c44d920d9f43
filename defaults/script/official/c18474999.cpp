// You can reveal 1 Ritual Spell in your hand; Special Summon this card from your hand and 1
// Impcantation monster with another name from your Deck. If this card is Special Summoned from the
// Deck: you can target 1 Ritual Spell in your Graveyard; add it to your hand. You cannot Special
// Summon monsters from the Extra Deck while this card is in the Monster Zone. You can only use 1
// effect of this card's name per turn, and only once that turn.
#include "families/impcantation.h"

namespace c18474999 {

constexpr Passcode id = 18474999;

static Query partners(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
    return impcantation::IsMonster(c) && !c.IsCode(id) && summonable(c);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return !step::IsOneAtATime(call.tp) && step::HasRoom(call.tp, 2) &&
           call.Handler().IsCanBeSpecialSummoned(call.e, call.tp) &&
           Duel::IsExistingMatchingCard(partners(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(2, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  if (!step::RelatedSelf(call) || step::IsOneAtATime(call.tp) || !step::HasRoom(call.tp, 2)) return;
  Card partner = step::SelectOne(call.tp, HINTMSG_SPSUMMON, partners(call));
  if (!partner) return;
  Group both = Group(partner);
  both.AddCard(call.Handler());
  Duel::SpecialSummon(both, call.tp);
}

static bool thcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_DECK); }

static bool thtg(const Call& call) {
  Query spells = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsRitualSpell() && c.IsAbleToHand();
  });
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, spells);
}

static bool extra_deck(Effect, Card c) { return c.IsLocation(LOCATION_EXTRA); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(Cost::Reveal(Yours(LOCATION_HAND, &Card::IsRitualSpell), {.shuffle = true}))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget(extra_deck)
      .Register();
  aux::addContinuousLizardCheck(c, LOCATION_MZONE);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_IMPCANTATION}};
}

}  // namespace c18474999
