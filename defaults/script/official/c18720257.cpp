// When this card is activated: you can place 1 Weather Spell or Trap from your Deck face-up in your
// Spell & Trap Zone. You can activate only one card of this name per turn. Once per turn, a Weather
// Link monster can use Weather cards face-up in your Spell & Trap Zones as material for its Link
// Summon, as if they were monsters. Once per turn: you can Normal Summon 1 Weather monster.
#include "families/the_weather.h"

namespace c18720257 {

constexpr Passcode id = 18720257;

static void activate(const Call& call) {
  if (!step::RelatedSelf(call) || Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  Query placeable = the_weather::Placeable(call.tp, LOCATION_DECK);
  if (!Duel::IsExistingMatchingCard(placeable) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
    return;
  }
  Card card = step::SelectOne(call.tp, HINTMSG_SET, placeable);
  if (card) the_weather::Place(card, call.tp);
}

static Group extra_material(Effect e, const ExtraMaterial& ask) {
  switch (ask.stage) {
    case ExtraMaterial::kOffer:
      if (ask.type != SUMMON_TYPE_LINK || !ask.summoned || !the_weather::Is(ask.summoned)) {
        return Group();
      }
      Duel::RegisterFlagEffect(ask.player, id, RESET_NONE);
      return Duel::GetMatchingGroup(Own(ask.player, LOCATION_SZONE).Where([](Card c) {
        return c.IsFaceup() && the_weather::Is(c) && c.GetSequence() < 5;
      }));
    case ExtraMaterial::kUsed:
      return Group();
    case ExtraMaterial::kDone:
      Duel::ResetFlagEffect(e.GetHandlerPlayer(), id);
      return Group();
  }
  return Group();
}

static bool any_selection(Effect, Group, Group, Card) { return true; }

static bool as_monsters(Effect e) { return Duel::HasFlagEffect(e.GetHandlerPlayer(), id); }

static Query summonable(Player tp) {
  return Own(tp, LOCATION_HAND | LOCATION_MZONE).Where([](Card c) {
    return the_weather::Is(c) && c.IsSummonable();
  });
}

static bool sumtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(summonable(call.tp));
  Duel::SetOperationInfo(CATEGORY_SUMMON, {.count = 1});
  return true;
}

static void sumop(const Call& call) { step::NormalSummonOne(call.tp, summonable(call.tp)); }

static void initial_effect(Card c) {
  Activation(c).SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH).SetOperation(activate).Register();

  PlayerEffect(c, LOCATION_FZONE, EFFECT_EXTRA_MATERIAL, Side::You)
      .AddProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetCountLimit(1, {id, 1})
      .SetValue(extra_material)
      .SetOperation(any_selection)
      .Register();

  FieldEffect(c, LOCATION_FZONE, EFFECT_ADD_TYPE)
      .SetTargetRange(LOCATION_SZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(the_weather::Is))
      .SetValue(TYPE_MONSTER)
      .SetCondition(as_monsters)
      .Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SUMMON)
      .SetCountLimit(1, {id, 2})
      .SetTarget(sumtg)
      .SetOperation(sumop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_THE_WEATHER}};
}

}  // namespace c18720257
