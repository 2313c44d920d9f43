// Target 2 face-up Xyz monsters: send both to the Graveyard, Special Summon from your Extra Deck 1
// monster outside the listed archetype whose Rank is their combined Rank or 1 less, and attach this
// card to it. Your opponent takes no damage for the rest of this turn.
#include "card_script.h"

namespace c11109820 {

// target picks two monsters whose summed Rank leads to a possible summon, using partners to test
// each pair through summonable. activate sets up the damage protection first, then moves the pair,
// searches the Extra Deck again and attaches this card last, each step depending on the one
// before.
constexpr Passcode id = 11109820;

static Query summonable(const Call& call, int ranks, const Group& leaving) {
  // Ranks 4 and 4 give 8, so Rank 8 or 7 fits. Zones held by the cards in leaving count as free,
  // and the capture copies that group, so the query does not depend on the caller's variable.
  return Own(call.tp, LOCATION_EXTRA).Where([=](Card c) {
    return c.IsRank({ranks, ranks - 1}) && !c.IsSetCard(SET_NUMBER) &&
           Duel::GetLocationCountFromEx(call.tp, leaving, c, {.user = call.tp}) > 0 &&
           c.IsCanBeSpecialSummoned(call.e, call.tp);
  });
}

static Query xyz_monsters() {
  return Both(LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && c.IsType(TYPE_XYZ); });
}

static Query partners(const Call& call, Card first) {
  return xyz_monsters().Except(first).Where([=](Card second) {
    Group pair = Group::FromCards({first, second});
    return Duel::IsExistingMatchingCard(summonable(call, pair.GetSum(&Card::GetRank), pair));
  });
}

static bool target(const Call& call) {
  if (call.chkc) return false;
  Query firsts =
      xyz_monsters().Where([&](Card c) { return Duel::IsExistingTarget(partners(call, c)); });
  if (call.IsProbe())
    return call.e.IsHasType(EFFECT_TYPE_ACTIVATE) && Duel::IsExistingTarget(firsts);
  Group pair = step::Target(call.tp, HINTMSG_TOGRAVE, firsts);
  if (pair.empty()) return true;
  pair.Merge(step::Target(call.tp, HINTMSG_TOGRAVE, partners(call, pair.GetFirst())));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(pair));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static void activate(const Call& call) {
  // Registered before the targets are checked, so the protection holds even if the rest does
  // nothing.
  Effect no_damage = PlayerEffect(call.Handler(), EFFECT_CHANGE_DAMAGE, Side::Opponent)
                         .SetValue(0)
                         .SetReset(RESET_PHASE | PHASE_END)
                         .RegisterFor(call.tp);
  no_damage.Clone().SetCode(EFFECT_NO_EFFECT_DAMAGE).RegisterFor(call.tp);

  Group pair = Duel::GetTargetCards(call.e);
  if (pair.size() < 2) return;
  Duel::SendtoGrave(pair, REASON_EFFECT);
  // Both cards must have reached the Graveyard; one that was sent elsewhere instead stops the
  // summon.
  if (!Duel::GetOperatedGroup().IsExists([](Card c) { return c.IsLocation(LOCATION_GRAVE); }, 2))
    return;
  // The pair has already left the field, so no leaving cards are passed, and the Ranks are read
  // again from where the cards are now.
  Group pool = Duel::GetMatchingGroup(summonable(call, pair.GetSum(&Card::GetRank), {}));
  if (pool.empty()) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, pool);
  if (Duel::SpecialSummon(monster, call.tp) == 0) return;
  if (Card c = step::RelatedSelf(call)) {
    // Must come before Overlay: it stops the usual move of a used card to the Graveyard, which
    // would take it away from the monster.
    c.CancelToGrave();
    Duel::Overlay(monster, c);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NUMBER}};
}

}  // namespace c11109820
