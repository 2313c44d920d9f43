// 2 Dragon and/or Winged Beast monsters, except Tokens. If this card is Link Summoned: you can add
// 1 Dragunity Spell or Trap, or 62265044, from your Deck to your hand. If a Dragon monster is
// Special Summoned from the Extra Deck into a zone this card points to: you can Special Summon 1
// Dragon or Winged Beast monster from your hand in Defense Position; its effects are negated this
// turn, and it cannot be used as Link Material this turn. You can use each effect of this card's
// name only once per turn.
#include "card_script.h"
#include "families/dragunity.h"

namespace c11969228 {

constexpr Passcode id = 11969228;
constexpr Passcode kField = 62265044;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static bool matfilter(Card c, const AsMaterial& as) {
  return c.IsRace(RACE_DRAGON | RACE_WINGEDBEAST, as) && !c.IsType(TYPE_TOKEN, as);
}

static bool thcon(Effect e) { return e.GetHandler().IsLinkSummoned(); }

static bool thfilter(Card c) {
  return (dragunity::IsMember(c) && c.IsSpellTrap()) || c.IsCode(kField);
}

static bool spcon(const Call& call) {
  Group linked = call.Handler().GetLinkedGroup();
  return call.eg.IsExists([&](Card c) {
    return c.IsMonster() && c.IsRace(RACE_DRAGON) && c.IsPreviousLocation(LOCATION_EXTRA) &&
           linked.IsContains(c);
  });
}

static bool spfilter(Card c) { return c.IsMonster() && c.IsRace(RACE_DRAGON | RACE_WINGEDBEAST); }

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where(spfilter).Where(step::Summonable(call, kInDefense));
}

static bool sptg(const Call& call) { return step::FindToSummon(call, summonable(call), PLAYER_0); }

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card c = call.Handler();
  Card tc = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable(call));
  if (tc && Duel::SpecialSummonStep(tc, call.tp, kInDefense)) {
    for (Code code : {EFFECT_DISABLE, EFFECT_DISABLE_EFFECT}) {
      tc.RegisterEffect(SingleEffect(c, code).SetReset(RESETS_STANDARD_PHASE_END), /*forced=*/true);
    }
    Effect ban = SingleEffect(c, EFFECT_CANNOT_BE_LINK_MATERIAL)
                     .SetDescription(aux::SystemString(3312))
                     .SetProperty(EFFECT_FLAG_UNCOPYABLE | EFFECT_FLAG_CLIENT_HINT)
                     .SetValue(1)
                     .SetReset(RESETS_STANDARD_PHASE_END);
    tc.RegisterEffect(ban, /*forced=*/true);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Link::AddProcedure(c, {.filter = matfilter, .min = 2, .max = 2});
  c.EnableReviveLimit();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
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

}  // namespace c11969228
