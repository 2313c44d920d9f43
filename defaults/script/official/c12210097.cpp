// Mitsurugi Ritual monsters you control cannot be targeted by the effects of your opponent's
// monsters that were Special Summoned from the Extra Deck. Once per turn: you can target 4
// Mitsurugi cards of other names in your Graveyard; shuffle them into the Deck, then your opponent
// Tributes 1 monster.
#include "families/mitsurugi.h"

namespace c12210097 {

constexpr Passcode id = 12210097;

static bool shielded(Card c) { return mitsurugi::Is(c) && c.IsRitualMonster(); }

static bool from_extra(Effect e, Effect re, Player rp) {
  if (!re || !re.IsMonsterEffect() || rp != e.GetHandlerPlayer().Opponent()) return false;
  LinkInfo link = Duel::GetChainInfo(0);
  if (link && link.triggering_effect == re) {
    return (link.triggering.summon_location & LOCATION_EXTRA) != 0;
  }
  return re.GetHandler().IsSummonLocation(LOCATION_EXTRA);
}

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return mitsurugi::Is(c) && !c.IsCode(id) && c.IsAbleToDeck();
  });
}

static bool tdtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TODECK, HINTMSG_TODECK, returned(call), 4, 4);
}

static void tdop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty() || Duel::SendtoDeck(targets, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0) return;
  if (!Duel::GetOperatedGroup().IsExists(
          [](Card c) { return c.IsLocation(LOCATION_DECK | LOCATION_EXTRA); })) {
    return;
  }
  Player opp = call.Opponent();
  Group tribute = Duel::SelectReleaseGroup(opp, {});
  if (tribute.empty()) return;
  Duel::HintSelection(tribute);
  Duel::BreakEffect();
  Duel::Release(tribute, REASON_RULE, opp);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card m) { return shielded(m); })
      .SetValue(from_extra)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_MITSURUGI}};
}

}  // namespace c12210097
