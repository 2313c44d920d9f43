// 2 Gem monsters. If this card is Link Summoned: you can add 1 Gem-Knight card from your Deck to
// your hand. You can pay 1000 LP; Fusion Summon 1 Gem-Knight Fusion monster from your Extra Deck,
// by shuffling into the Deck face-up monsters from your Graveyard or banishment as material; it
// cannot attack directly this turn. Each effect once per turn.
#include "families/gem.h"

namespace c24484270 {

constexpr Passcode id = 24484270;

static bool thcon(const Call& call) { return call.Handler().IsLinkSummoned(); }

static Group materials(const Call& call) {
  return Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED)
          .Where(Fusion::IsMonsterFilter([](Card m) { return m.IsFaceup() && m.IsAbleToDeck(); }))
          .Where(aux::NecroValleyFilter()));
}

static void declare(const Call&) {
  Duel::SetOperationInfo(CATEGORY_TODECK,
                         CardsFrom(0, PLAYER_0, LOCATION_GRAVE | LOCATION_REMOVED));
}

static void no_direct_attack(const Call& call, Card summoned) {
  SingleEffect(call.Handler(), EFFECT_CANNOT_DIRECT_ATTACK)
      .SetDescription(aux::SystemString(3207))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(summoned);
}

static const Fusion::Options& fusion_options() {
  static const Fusion::Options options = {.fusfilter = gem::IsGemKnight,
                                          .matfilter = [](Card) { return false; },
                                          .extrafil = materials,
                                          .extraop = Fusion::ShuffleMaterial,
                                          .extratg = declare,
                                          .on_summoned = no_direct_attack};
  return options;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfArchetype(SET_GEM), .min = 2, .max = 2});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(gem::SearchDeck(gem::IsGemKnight))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::PayLP(1000))
      .Does(Fusion::Summon(fusion_options()))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GEM_KNIGHT, SET_GEM}};
}

}  // namespace c24484270
