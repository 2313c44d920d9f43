// Activate 1 of these effects; you can use each effect of this card's name only once per turn:
// - Fusion Summon 1 Gem-Knight Fusion monster from your Extra Deck, using monsters from your hand
//   or field as material; while 1264319 is in your Graveyard, you can also use up to 2 non-Rock
//   Gem-Knight monsters from your Deck and Extra Deck.
// - Add 1 Gem monster from your Deck or face-up banishment to your hand. For the rest of this
//   turn, effect damage your opponent takes during the Main Phase is halved.
#include "families/gem.h"

namespace c24220368 {

constexpr Passcode id = 24220368;
constexpr Passcode kFusionSpell = 1264319;

static Group deck_materials(const Call& call) {
  if (!Duel::IsExistingMatchingCard(
          Own(call.tp, LOCATION_GRAVE).Where([](Card c) { return c.IsCode(kFusionSpell); }))) {
    return {};
  }
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_DECK | LOCATION_EXTRA).Where([](Card m) {
    return m.IsMonster() && gem::IsGemKnight(m) && !m.IsRace(RACE_ROCK) && m.IsAbleToGrave();
  }));
}

static Verdict at_most_two_from_the_deck(const Call&, const Group& chosen, Card) {
  int outside =
      chosen.FilterCount([](Card m) { return m.IsLocation(LOCATION_DECK | LOCATION_EXTRA); });
  return {outside <= 2, outside > 2};
}

static void declare(const Call&) {
  Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE,
                                 CardsFrom(0, PLAYER_0, LOCATION_DECK | LOCATION_EXTRA));
}

static const Fusion::Options& fusion_options() {
  static const Fusion::Options options = {.fusfilter = gem::IsGemKnight,
                                          .extrafil = deck_materials,
                                          .check = at_most_two_from_the_deck,
                                          .extratg = declare};
  return options;
}

static Query gem_monsters(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_REMOVED).Where([](Card m) {
    return m.IsMonster() && gem::IsGem(m) && (m.IsLocation(LOCATION_DECK) || m.IsFaceup()) &&
           m.IsAbleToHand();
  });
}

static bool fusion_available(const Call& call) {
  return !Duel::HasFlagEffect(call.tp, id) && Fusion::SummonEffTG(fusion_options())(call.AsProbe());
}

static bool search_available(const Call& call) {
  return !Duel::HasFlagEffect(call.tp, id + 1) && Duel::IsExistingMatchingCard(gem_monsters(call));
}

static bool target(const Call& call) {
  bool fusion = fusion_available(call);
  bool search = search_available(call);
  if (call.IsProbe()) return fusion || search;
  int choice =
      Duel::SelectEffect(call.tp, {{fusion, aux::Stringid(id, 1)}, {search, aux::Stringid(id, 2)}});
  call.e.SetLabel(choice);
  if (choice == 1) {
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_FUSION_SUMMON);
    Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
    return Fusion::SummonEffTG(fusion_options())(call);
  }
  call.e.SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH);
  Duel::RegisterFlagEffect(call.tp, id + 1, RESET_PHASE | PHASE_END);
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_REMOVED));
  return true;
}

static bool in_main_phase(Effect) { return Duel::IsMainPhase(); }

static int halve_effect_damage(Effect, Effect, int amount, Reason reason) {
  return (reason & REASON_EFFECT) ? amount / 2 : amount;
}

static void activate(const Call& call) {
  if (call.e.GetLabel() == 1) {
    Fusion::SummonEffOP(fusion_options())(call);
    return;
  }
  step::AddToHand(call.tp, gem_monsters(call));
  PlayerEffect(call.Handler(), EFFECT_CHANGE_DAMAGE, Side::Opponent)
      .SetDescription(aux::Stringid(id, 3))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetCondition(in_main_phase)
      .SetValue(halve_effect_damage)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kFusionSpell},
          .listed_series = {SET_GEM_KNIGHT, SET_GEM}};
}

}  // namespace c24220368
