// Reveal 1 Dracoslayer Pendulum Monster and 1 Dracoverlord Pendulum Monster from your Deck; your
// opponent chooses 1 of them. Special Summon it, or place it in your Pendulum Zone, and place the
// other face-up in your Extra Deck. You can only activate 1 card of this name per turn.
#include "card_script.h"

namespace c14733538 {

// Activation needs one candidate from each archetype plus a place for the chosen one: a free
// Pendulum Zone or room to summon. The probe and the resolution draw their candidates from the
// same query, and a free Pendulum Zone makes that query less strict. A separate zone mask limits
// where this card itself may be activated.
constexpr Passcode id = 14733538;

// A Pendulum Monster of that archetype that can be placed (`placeable`) or Special Summoned.
static Filter offered(const Call& call, Archetype archetype, bool placeable) {
  // While a Pendulum Zone is free, summonability is not tested here, so activate checks it again
  // on the picked card.
  return [archetype, placeable, can_summon = step::Summonable(call)](Card c) {
    return c.IsSetCard(archetype) && c.IsType(TYPE_PENDULUM) && c.IsMonster() && !c.IsForbidden() &&
           (placeable || can_summon(c));
  };
}

static Query candidates(const Call& call, Archetype archetype, bool placeable) {
  return Own(call.tp, LOCATION_DECK).Where(offered(call, archetype, placeable));
}

// Keeps this card from taking the only free Pendulum Zone when summoning from both archetypes is
// not possible. If only zone 0 is free, bit 0x1 is cleared and 0xff becomes 0xfe; if only zone 1
// is free, bit 0x10 is cleared and the mask is 0xef. With both or neither free, nothing is
// restricted.
static Zones zones(const Call& call) {
  bool p0 = Duel::CheckLocation(call.tp, LOCATION_PZONE, 0);
  bool p1 = Duel::CheckLocation(call.tp, LOCATION_PZONE, 1);
  bool sp = step::HasRoom(call.tp) &&
            Duel::IsExistingMatchingCard(candidates(call, SET_DRACOSLAYER, false)) &&
            Duel::IsExistingMatchingCard(candidates(call, SET_DRACOVERLORD, false));
  Zones allowed = 0xff;
  if (p0 == p1 || sp) return allowed;
  if (p0) allowed &= ~Zones{0x1};
  if (p1) allowed &= ~Zones{0x10};
  return allowed;
}

static bool target(const Call& call) {
  bool placeable = Duel::CheckPendulumZones(call.tp);
  if (call.IsProbe()) {
    return (placeable || step::HasRoom(call.tp)) &&
           Duel::IsExistingMatchingCard(candidates(call, SET_DRACOSLAYER, placeable)) &&
           Duel::IsExistingMatchingCard(candidates(call, SET_DRACOVERLORD, placeable));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(0, PLAYER_0, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  // Zones are checked again because they may have changed since activation.
  bool placeable = Duel::CheckPendulumZones(call.tp);
  bool room = step::HasRoom(call.tp);
  if (!placeable && !room) return;
  Group slayers = Duel::GetMatchingGroup(candidates(call, SET_DRACOSLAYER, placeable));
  Group overlords = Duel::GetMatchingGroup(candidates(call, SET_DRACOVERLORD, placeable));
  if (slayers.empty() || overlords.empty()) return;
  Card slayer = step::SelectOne(call.tp, HINTMSG_CONFIRM, slayers);
  Card overlord = step::SelectOne(call.tp, HINTMSG_CONFIRM, overlords);
  Group revealed(std::vector<Card>{slayer, overlord});
  Duel::ConfirmCards(call.Opponent(), revealed);
  Duel::ShuffleDeck(call.tp);
  Card picked = step::SelectOne(call.Opponent(), HINTMSG_SELECT, revealed);
  Duel::Hint(HINT_CARD, PLAYER_0, picked.GetCode());
  bool summonable = picked.IsCanBeSpecialSummoned(call.e, call.tp);
  // The player is asked only when both outcomes are possible. With no free Pendulum Zone the card
  // is summoned, and the candidates were then already filtered for summonability.
  if (placeable && (!room || !summonable || Duel::SelectYesNo(call.tp, aux::Stringid(id, 0)))) {
    Duel::MoveToField(picked, call.tp, {.location = LOCATION_PZONE});
  } else {
    Duel::SpecialSummon(picked, call.tp);
  }
  Duel::SendtoExtraP(picked == slayer ? overlord : slayer, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_LIMIT_ZONE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetValue(zones)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_DRACOSLAYER, SET_DRACOVERLORD}};
}

}  // namespace c14733538
