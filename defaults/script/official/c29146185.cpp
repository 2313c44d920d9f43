// If this card is Special Summoned by the effect of a Spellcaster monster or a Spellbook Spell, and
// it is the only monster you Special Summoned this turn: you can target 2 Spellbook Spells in your
// Graveyard; add them to your hand, and you cannot Special Summon for the rest of this turn. Then,
// you can reveal 4 Spellbook Spells with different names from your hand: destroy all other cards on
// the field.
#include "families/spellbook.h"

namespace c29146185 {

constexpr Passcode id = 29146185;

static bool thcon(const Call& call) {
  if (!call.re) return false;
  Card rc = call.re.GetHandler();
  return (rc.IsMonster() && rc.IsRace(RACE_SPELLCASTER)) || spellbook::IsSpell(rc);
}

static bool thcost(const Call& call) {
  if (call.IsProbe()) return Duel::GetActivityCount(call.tp, ACTIVITY_SPSUMMON) == 1;
  step::LockPlayer(call, EFFECT_CANNOT_SPECIAL_SUMMON, aux::Stringid(id, 1));
  return true;
}

static bool thtg(const Call& call) {
  Query spells = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return spellbook::IsSpell(c) && c.IsAbleToHand();
  });
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_RTOHAND, spells, 2);
}

static void thop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty() || Duel::SendtoHand(targets, REASON_EFFECT) == 0) return;
  Group added = Duel::GetOperatedGroup().Match([](Card c) { return c.IsLocation(LOCATION_HAND); });
  if (added.empty()) return;
  Duel::ConfirmCards(call.Opponent(), added);
  Card c = call.Handler();
  if (c.IsFaceup() && c.IsRelateToEffect(call.e)) {
    Duel::RaiseSingleEvent(c, {.code = EVENT_CUSTOM + id,
                               .ep = PLAYER_0,
                               .ev = 0,
                               .re = Duel::GetReasonEffect(),
                               .r = REASON_EFFECT,
                               .rp = call.tp});
  }
}

static Group revealable(Player tp) {
  return Duel::GetMatchingGroup(
      Own(tp, LOCATION_HAND).Where([](Card c) { return spellbook::IsSpell(c) && !c.IsPublic(); }));
}

static bool descost(const Call& call) {
  Group pool = revealable(call.tp);
  if (call.IsProbe()) return pool.GetClassCount(&Card::GetCode) >= 4;
  Group revealed;
  for (int i = 0; i < 4; ++i) {
    Card picked = step::SelectOne(call.tp, HINTMSG_CONFIRM, pool);
    if (!picked) break;
    revealed.AddCard(picked);
    Passcode code = picked.GetCode();
    pool.Remove([code](Card c) { return c.IsCode(code); });
  }
  Duel::ConfirmCards(call.Opponent(), revealed);
  Duel::ShuffleHand(call.tp);
  return true;
}

static Query others(const Call& call) { return Both(LOCATION_ONFIELD).Except(call.Handler()); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(thcon)
      .SetCost(thcost)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, EVENT_CUSTOM + id)
      .SetDescription(aux::Stringid(id, 1))
      .SetCost(descost)
      .Does(action::DestroyAll(others))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SPELLBOOK}};
}

}  // namespace c29146185
