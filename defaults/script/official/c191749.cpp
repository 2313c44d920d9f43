// Banish 1 each of 74825788, 213326, 37318031 and 63703130 from your Graveyard: Special Summon 1
// Elemental HERO Normal Monster from your Deck. This turn, Elemental HERO Normal Monsters you
// control can attack directly.
#include "families/hero.h"

namespace c191749 {

// Activation pays by banishing one card for each passcode in kBanished, then summons from the Deck
// and hands out direct attacks. The same is_normal_elemental test picks the monster to summon and,
// with a face-up check added, the monsters that may attack directly.
constexpr Passcode id = 191749;
constexpr std::array<Passcode, 4> kBanished = {74825788, 213326, 37318031, 63703130};

static Query banishable(Player tp, Passcode code) {
  return Own(tp, LOCATION_GRAVE).Where([code](Card c) {
    return c.IsCode(code) && c.IsAbleToRemoveAsCost();
  });
}

// A probe moves nothing and needs a match for all four passcodes, so three out of four fails.
// Payment takes the first match for each code and banishes the group in one call.
static bool cost(const Call& call) {
  if (call.IsProbe()) {
    return std::all_of(kBanished.begin(), kBanished.end(), [&](Passcode code) {
      return Duel::IsExistingMatchingCard(banishable(call.tp, code));
    });
  }
  Group banished;
  for (Passcode code : kBanished)
    banished.AddCard(Duel::GetFirstMatchingCard(banishable(call.tp, code)));
  Duel::Remove(banished, POS_FACEUP, REASON_COST);
  return true;
}

static bool is_normal_elemental(Card c) {
  return c.IsType(TYPE_NORMAL) && c.IsMonster() && c.IsSetCard(SET_ELEMENTAL_HERO);
}

static void activate(const Call& call) {
  step::SummonOne(call, Own(call.tp, LOCATION_DECK).Where(is_normal_elemental));
  // Gathered after the summon so the new monster is included; monsters arriving later this turn
  // gain nothing.
  Group attackers = Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && is_normal_elemental(c);
  }));
  for (Card monster : attackers) {
    step::Give(call.Handler(), monster, EFFECT_DIRECT_ATTACK, {}, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCost(cost)
      .Does(action::Summon(Yours(LOCATION_DECK, is_normal_elemental), {},
                           action::Chosen::kForNoPlayer))
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ELEMENTAL_HERO}};
}

}  // namespace c191749
