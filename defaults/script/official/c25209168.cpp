// If you control 3 or more EARTH Fairies: send all monsters on the field to the Graveyard. Then
// each player can Special Summon monsters from the other's Graveyard, up to the number sent there.
// Then, if CARD_EXCHANGE_SPIRIT is in your Graveyard, you can Set 1 Trap from your Deck, which can
// be activated this turn. You can activate only 1 card of this name per turn.
#include "card_script.h"

namespace c25209168 {

constexpr Passcode id = 25209168;

static bool cfilter(Card c) {
  return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_EARTH) && c.IsRace(RACE_FAIRY);
}

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(cfilter), 3);
}

static Query victims() { return Both(LOCATION_MZONE).Where(&Card::IsAbleToGrave); }

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(victims());
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(Duel::GetMatchingGroup(victims())));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(2, PLAYER_ALL, LOCATION_GRAVE));
  return true;
}

static Group pick_monsters(Effect e, Player player, int limit) {
  auto summonable = [e, player](Card c) { return c.IsCanBeSpecialSummoned(e, player); };
  Query monsters = Opposing(player, LOCATION_GRAVE).Where(aux::NecroValleyFilter(summonable));
  int most = step::MostAtOnce(player, limit);
  if (most < 1 || !Duel::IsExistingMatchingCard(monsters)) return {};
  if (!Duel::SelectYesNo(player, aux::Stringid(id, 1))) return {};
  return step::Select(player, HINTMSG_SPSUMMON, monsters, 1, most);
}

static bool is_exchange(Card c) { return c.IsCode(CARD_EXCHANGE_SPIRIT); }

static bool setfilter(Card c) { return c.IsTrap() && c.IsSSetable(); }

static void offer_trap(const Call& call) {
  Query traps = Own(call.tp, LOCATION_DECK).Where(setfilter);
  if (!Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where(is_exchange)) ||
      !Duel::IsExistingMatchingCard(traps) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Card trap = step::SelectOne(call.tp, HINTMSG_SET, traps);
  if (!trap) return;
  Duel::BreakEffect();
  if (Duel::SSet(call.tp, trap) == 0) return;
  SingleEffect(call.Handler(), EFFECT_TRAP_ACT_IN_SET_TURN)
      .SetDescription(aux::Stringid(id, 3))
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(trap);
}

static void activate(const Call& call) {
  Group sent = Duel::GetMatchingGroup(victims());
  if (Duel::SendtoGrave(sent, REASON_EFFECT) == 0) return;
  sent.Match([](Card c) { return c.IsLocation(LOCATION_GRAVE); });

  // Both limits are counted before the first summon takes cards out of a Graveyard.
  Player first = Duel::GetTurnPlayer();
  int first_limit = sent.FilterCount([first](Card c) { return !c.IsControler(first); });
  int summoned = 0;
  for (Player player : {first, first.Opponent()}) {
    Group picked =
        pick_monsters(call.e, player, player == first ? first_limit : sent.size() - first_limit);
    if (picked.empty()) continue;
    if (summoned == 0) Duel::BreakEffect();
    summoned += Duel::SpecialSummon(picked, player);
  }
  if (summoned > 0) offer_trap(call);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_SPECIAL_SUMMON | CATEGORY_SET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_EXCHANGE_SPIRIT}};
}

}  // namespace c25209168
