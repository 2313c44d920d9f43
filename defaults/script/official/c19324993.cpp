// 2+ HERO monsters
// If this card is Link Summoned: you can reveal 1 HERO monster in your Extra Deck; add up to 2
// cards with different names that are listed on it as material from your Deck to your hand. You
// cannot Special Summon monsters the turn you activate this effect, except HERO monsters. You can
// use this effect of this card's name only once per turn. Fiend monsters this card points to gain
// ATK and DEF equal to their Level x 100.
#include "families/hero.h"

namespace c19324993 {

constexpr Passcode id = 19324993;

static bool is_hero(Card c) { return c.IsSetCard(SET_HERO); }

static bool thcon(const Call& call) { return call.Handler().IsLinkSummoned(); }

static bool named_on(Card c, const std::vector<Passcode>& names) {
  return c.IsCode(names) && !c.IsForbidden() && c.IsAbleToHand();
}

static Query listed(Player tp, const std::vector<Passcode>& names) {
  return Own(tp, LOCATION_DECK).Where([names](Card c) { return named_on(c, names); });
}

static Query revealed(Player tp) {
  return Own(tp, LOCATION_EXTRA).Where([tp](Card c) {
    const std::vector<Passcode>& names = c.GetMetatable().material;
    return c.IsFacedown() && is_hero(c) && c.IsMonster() && !names.empty() &&
           Duel::IsExistingMatchingCard(listed(tp, names));
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(revealed(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_CONFIRM, revealed(call.tp));
  if (!monster) return;
  Duel::ConfirmCards(call.Opponent(), monster);
  Group cards = Duel::GetMatchingGroup(listed(call.tp, monster.GetMetatable().material));
  Group chosen = aux::SelectUnselectGroup(
      call.tp, cards, {.min = 1, .max = 2, .check = aux::dncheck, .hint = HINTMSG_ATOHAND});
  step::AddToHand(call.tp, chosen);
}

static bool pointed_fiend(Effect e, Card c) {
  return c.IsRace(RACE_FIEND) && e.GetHandler().GetLinkedGroup().IsContains(c);
}

static int by_level(Effect, Card c) { return c.GetLevel() * 100; }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfArchetype(SET_HERO), .min = 2});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SEARCH | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetCost(Cost::SummonOnly(id, is_hero, aux::Stringid(id, 1)))
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(pointed_fiend)
      .SetValue(by_level)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_HERO}}; }

}  // namespace c19324993
