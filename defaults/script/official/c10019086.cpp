// 3 to 5 Beast, Beast-Warrior or Winged Beast monsters. Cannot be Special Summoned from the Extra
// Deck unless you have 3 or more Tri-Brigade Spells and Traps in your Graveyard. Your opponent
// cannot activate cards or effects in answer to your Special Summons. When a monster declares an
// attack: you can banish this card, and if you do, banish all cards your opponent controls. If this
// card is sent to the Graveyard: you can send 1 Beast, Beast-Warrior or Winged Beast monster from
// your Extra Deck to the Graveyard. You can use this effect of this card's name only once per turn.
#include "families/tri_brigade.h"

namespace c10019086 {

constexpr Passcode id = 10019086;

static bool spcon(Effect e, Effect, Player summoner) {
  if (!e.GetHandler().IsLocation(LOCATION_EXTRA)) return true;
  return Duel::GetMatchingGroupCount(Own(summoner, LOCATION_GRAVE).Where([](Card c) {
           return tri_brigade::Is(c) && c.IsSpellTrap();
         })) >= 3;
}

static bool chaincon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) { return c.IsSummonPlayer(tp); });
}

static void chainop(const Call&) {
  Duel::SetChainLimitTillChainEnd(
      [](Effect, Player responding, Player limiting) { return responding == limiting; });
}

static Query banished(const Call& call) {
  return Opposing(call.tp, LOCATION_ONFIELD).Where([](Card c) { return c.IsAbleToRemove(); });
}

static bool rmtg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsAbleToRemove();
  Group g = Duel::GetMatchingGroup(banished(call));
  g.AddCard(c);
  Duel::SetOperationInfo(
      CATEGORY_REMOVE,
      {.cards = g, .count = g.size(), .player = PLAYER_ALL, .param = LOCATION_ONFIELD});
  return true;
}

static void rmop(const Call& call) {
  Card c = call.Handler();
  if (c.IsRelateToEffect(call.e) && c.IsAbleToRemove()) {
    Duel::Remove(c, POS_FACEUP, REASON_EFFECT);
  }
  Group g = Duel::GetMatchingGroup(banished(call));
  if (!g.empty()) Duel::Remove(g, POS_FACEUP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfRace(RACES_BEAST_BWARRIOR_WINGB),
                         .min = 3,
                         .max = 5,
                         .condition = spcon});

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(spcon)
      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetCondition(chaincon)
      .SetOperation(chainop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SendToGrave(Yours(LOCATION_EXTRA, tri_brigade::IsMonsterOfTheRaces)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TRI_BRIGADE}};
}

}  // namespace c10019086
