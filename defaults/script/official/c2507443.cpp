// Activate one of these effects:
// - Tribute 1 EARTH Warrior monster you control; Special Summon 1 LIGHT Warrior monster from your
//   hand or Deck.
// - During a Main Phase: Normal Summon 1 Warrior monster.
// You can banish this card from your Graveyard; add 1 Cyber Warrior or Fairy monster from your Deck
// to your hand. You can use only one of this card name's effects per turn, only once that turn.
#include "card_script.h"

namespace c2507443 {

constexpr Passcode id = 2507443;
constexpr Timing kOpponentsTimings =
    TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E;
constexpr int kExchange = 1;
constexpr int kNormalSummon = 2;

static TributeOptions tributes(Player tp) {
  return {.filter = [tp](Card c) {
    return c.IsAttribute(ATTRIBUTE_EARTH) && c.IsRace(RACE_WARRIOR) && c.IsReleasableByEffect() &&
           Duel::GetMZoneCount(tp, c) > 0;
  }};
}

static Query light_warriors(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where([](Card c) { return c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsRace(RACE_WARRIOR); })
      .Where(step::Summonable(call));
}

static Query summonable_warriors(Player tp) {
  return Own(tp, LOCATION_HAND).Where([](Card c) {
    return c.IsRace(RACE_WARRIOR) && c.IsSummonable();
  });
}

static bool target(const Call& call) {
  bool exchange = Duel::CheckReleaseGroup(call.tp, tributes(call.tp)) &&
                  Duel::IsExistingMatchingCard(light_warriors(call));
  bool summon = Duel::IsMainPhase() && Duel::IsExistingMatchingCard(summonable_warriors(call.tp));
  if (call.IsProbe()) return exchange || summon;
  int option = Duel::SelectEffect(
      call.tp, {{exchange, aux::Stringid(id, 2)}, {summon, aux::Stringid(id, 3)}});
  call.e.SetLabel(option);
  if (option == kExchange) {
    call.e.SetCategory(CATEGORY_RELEASE | CATEGORY_SPECIAL_SUMMON);
    Duel::SetOperationInfo(CATEGORY_RELEASE, CardsFrom(1, PLAYER_0, LOCATION_MZONE));
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                           CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  } else {
    call.e.SetCategory(CATEGORY_SUMMON);
    Duel::SetOperationInfo(CATEGORY_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  }
  return true;
}

static void activate(const Call& call) {
  if (call.e.GetLabel() == kExchange) {
    Group tributed = Duel::SelectReleaseGroup(call.tp, tributes(call.tp));
    if (Duel::Release(tributed, REASON_EFFECT) == 0) return;
    Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, light_warriors(call));
    if (monster) Duel::SpecialSummon(monster, call.tp);
  } else if (call.e.GetLabel() == kNormalSummon) {
    step::NormalSummonOne(call.tp, summonable_warriors(call.tp));
  }
}

static bool thfilter(Card c) {
  return c.IsMonster() && c.IsRace(RACE_WARRIOR | RACE_FAIRY) && c.IsSetCard(SET_CYBER);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, kOpponentsTimings)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CYBER}}; }

}  // namespace c2507443
